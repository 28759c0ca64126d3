/*
 * Checks the pictures that the renderer keeps of gems that stand still, by comparing frames drawn
 * from them with frames drawn directly. A gem gets its picture once two counted frames in a row
 * have shown it unchanged, so the first frame of a list in a new renderer is the direct one to
 * compare with. The tests cover gems at rest, gems that change, a full texture and frames drawn
 * aside. Most also check the number of still gems, since equal pictures alone would not show that
 * any were kept.
 */
#include <gtest/gtest.h>

#include "host/render/offscreen.h"
#include "scenes/kit/gem_looks.h"
#include "support/screenshot.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

constexpr Vec2 kScreen{240, 160};

/// One gem of each shader, and some tinted, faded, clipped or adding light, over a grey quad so that
/// what they let through shows. Each lies off the pixel grid and leans towards the camera.
struct StillGems {
  struct Gem {
    GemShape shape;
    Colour colour = kWhite;
    std::optional<Rect> clip;
  };

  // `nudge` moves all ten gems but not the quad, while `flash` and `tint` reach only one gem. The
  // defaults are the scene at rest.
  explicit StillGems(Vec2 nudge = {0, 0}, float flash = 0.2f, Colour tint = {0.7f, 0.9f, 1, 1}) {
    // Added first so that it lies under the gems. It covers the left half of the screen, and the
    // gems of the middle column lie across its edge.
    sketch.add(QuadShape{.sprite = sketch.sprite(), .size = {120, 160}}, {60, 80},
               Colour{0.3f, 0.3f, 0.4f, 1});
    const std::array<Gem, 10> gems{{
        {{kit::gemLook(0)}},    // faceted
        {{kit::gemLook(100)}},  // rich: fire
        {{kit::gemLook(8)}},    // rich: two colours
        {{kit::gemLook(16)}},   // polished
        {{kit::gemLook(300)}},  // rough
        {{.look = kit::gemLook(5), .silhouette = true}, {1, 0.8f, 0.2f, 1}},
        {{kit::gemLook(4), flash}, tint},
        {{kit::gemLook(7)}, withAlpha(kWhite, 0.45f)},
        {{kit::gemLook(12)}, kWhite, Rect{{160, 20}, {183, 70}}},
        {{.look = kit::gemLook(3), .blend = Blend::kAdd}, withAlpha(kWhite, 0.6f)},
    }};
    for (std::size_t i = 0; i < gems.size(); ++i) {
      const std::size_t row = i / 5;
      // Two rows of five. Gem 7 is in row 1, column 2, at (119.3, 120.6). The last column ends at
      // 211.3 + 20 = 231.3, within the 240 of the screen.
      const Vec2 at = Vec2(27.3f + 46.f * float(i % 5), 40.6f + 80.f * float(row)) + nudge;
      DrawCommand& command = sketch.add(gems[i].shape, at, gems[i].colour, 20);
      // Each gem leans 0.3 radians further than the one before, so no two share an angle.
      command.transform = glm::rotate(command.transform, 0.5f + 0.3f * float(i), Vec3(0.6f, 0.8f, 0.1f));
      command.clip = gems[i].clip;
    }
  }

  Sketch sketch{kScreen};
};

TEST(GemPictures, StillGemsLookTheSameFromTheirPicturesInEveryFrame) {
  const StillGems scene;
  OffscreenRenderer renderer;
  // Nothing has been drawn before, so this frame cannot come from kept pictures.
  const Bitmap direct = renderer.picture(scene.sketch.list);
  for (int frame = 1; frame < 5; ++frame) {
    // Of 255: the gem is blended into its picture, and the picture onto the screen, each rounded.
    EXPECT_LE(largestDifference(renderer.picture(scene.sketch.list), direct), 1) << "frame " << frame;
    // All ten must be kept, the clipped, faded and adding ones included.
    EXPECT_EQ(renderer.renderer().stillGems().size(), 10u);
  }
}

TEST(GemPictures, AGemThatMovesOrChangesIsDrawnAnew) {
  // The defaults repeat those of `StillGems`, so each entry below differs from the scene at rest
  // only in what it names.
  struct Change {
    const char* what;
    Vec2 nudge{0, 0};
    float flash = 0.2f;
    Colour tint{0.7f, 0.9f, 1, 1};
  };
  const std::array<Change, 4> changes{{{"moved by a quarter pixel", {0.25f, 0}},
                                       {"moved by a whole pixel", {0, 1}},
                                       {"flashed more", {0, 0}, 0.3f},
                                       {"tinted otherwise", {0, 0}, 0.2f, {0.9f, 0.7f, 1, 1}}}};
  const StillGems before;
  for (const Change& change : changes) {
    const StillGems after(change.nudge, change.flash, change.tint);
    OffscreenRenderer renderer;
    // Enough frames for the gems to be drawn from their pictures, so that the changed frame meets
    // pictures that are out of date.
    for (int frame = 0; frame < 3; ++frame) renderer.draw(before.sketch.list);
    const Bitmap changed = renderer.picture(after.sketch.list);
    OffscreenRenderer fresh;
    const Bitmap direct = fresh.picture(after.sketch.list);
    // The change must be plain to see, or a renderer that went on showing the old pictures would
    // pass the next check.
    ASSERT_GT(largestDifference(direct, fresh.picture(before.sketch.list)), 10) << change.what;
    EXPECT_LE(largestDifference(changed, direct), 1) << change.what;
  }
}

TEST(GemPictures, WhenTheTextureIsFullTheGemsOfTheFrameBeforeGiveWayToThoseOfThisOne) {
  // Nine large gems fill the texture; nine others that take their place find room once it starts over.
  constexpr Vec2 kLarge{900, 900};
  const auto grid = [&](Sketch& sketch, float turn) {
    for (int i = 0; i < 9; ++i) {
      // Centres 300 apart with a radius of 135 leave 30 between neighbours, and three in a row
      // fill the 900.
      const Vec2 at(150.3f + 300.f * float(i % 3), 150.6f + 300.f * float(i / 3 % 3));
      DrawCommand& command = sketch.add(GemShape{kit::gemLook(i)}, at, kWhite, 135);
      // The two scenes differ by 0.8 radians for every gem, so no picture of the first can serve
      // the second.
      command.transform = glm::rotate(command.transform, turn + float(i), Vec3(0.6f, 0.8f, 0.1f));
    }
  };
  Sketch before(kLarge);
  grid(before, 0.3f);
  Sketch after(kLarge);
  grid(after, 1.1f);
  OffscreenRenderer renderer;
  for (int frame = 0; frame < 3; ++frame) renderer.draw(before.list);
  // All nine must have their place first, or the next scene would not meet a full texture.
  ASSERT_EQ(renderer.renderer().stillGems().size(), 9u);
  const Bitmap direct = renderer.picture(after.list);
  for (int frame = 1; frame < 3; ++frame) {
    EXPECT_LE(largestDifference(renderer.picture(after.list), direct), 1) << "frame " << frame;
    // Nine and not eighteen: the old gems have gone, and each new one has found room.
    EXPECT_EQ(renderer.renderer().stillGems().size(), 9u) << "frame " << frame;
  }
}

TEST(GemPictures, AFrameDrawnAsideDoesNotCount) {
  const StillGems scene;
  const StillGems moved({0.5f, 0});
  OffscreenRenderer renderer;
  // If this frame counted, the next would be the second with the same gems, and ten would be
  // still, not none.
  renderer.drawAside(scene.sketch.list);
  renderer.draw(scene.sketch.list);
  EXPECT_EQ(renderer.renderer().stillGems().size(), 0u);
  // Here the gems lie elsewhere. If the frame counted, it would come between the two equal ones
  // and the gems would not be still after the second.
  renderer.drawAside(moved.sketch.list);
  renderer.draw(scene.sketch.list);
  EXPECT_EQ(renderer.renderer().stillGems().size(), 10u);
}

}  // namespace
}  // namespace quill::test
