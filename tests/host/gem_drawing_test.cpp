/*
 * Draws single gems into small bitmaps and judges them by the light they give and the shape they
 * cover. Most tests go through every id that has a look, and measure with `light`, which makes a
 * full white circle count as 1. White silhouettes serve to measure shape without the effect of
 * colour or facets. The last test draws the same stone through two shader variants and compares
 * them pixel by pixel.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gem_mesh.h"
#include "scenes/kit/gem_looks.h"
#include "support/screenshot.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

constexpr int kSide = 100;
// Leaves 10 pixels around the unit circle. The points of a cut may reach 1.2 radii, or 48 pixels,
// which still fits in the half side of 50.
constexpr float kRadius = 40;

// Tries a range wider than the ids in use, gaps and -1 included, and keeps those with a look. The
// callers can therefore dereference `gemLook` for each id returned.
std::vector<int> idsWithALook() {
  std::vector<int> ids;
  for (int id = -1; id < 400; ++id) {
    if (kit::gemLook(id) != nullptr) ids.push_back(id);
  }
  return ids;
}

Bitmap pictureOf(const GemShape& gem, Colour colour = kWhite, float angle = 0, Vec3 axis = {0, 0, 1}) {
  Sketch sketch({kSide, kSide});
  Mat4& transform = sketch.add(gem, Vec2(kSide) / 2.f, colour, kRadius).transform;
  // glm::rotate multiplies on the right, so the gem turns about its own centre and stays in the
  // middle of the picture.
  transform = glm::rotate(transform, angle, axis);
  return render(sketch.list);
}

Bitmap outlineOf(int id, float angle = 0, Vec3 axis = {0, 0, 1}) {
  return pictureOf({.look = kit::gemLook(id), .silhouette = true}, kWhite, angle, axis);
}

/// The sum of all colours, in units of a white unit circle.
Vec3 light(const Bitmap& picture) {
  Vec3 sum(0);
  for (const Pixel& pixel : picture.pixels) sum += Vec3(pixel.r, pixel.g, pixel.b);
  // The circle covers about 5027 pixels, so a white shape over half of them gives 0.5 in each
  // channel.
  return sum / (255 * kPi * kRadius * kRadius);
}

TEST(GemLooks, EveryGemAndTheRawStoneFillsMostOfItsCircleAndShowsOnTheNightSky) {
  // The other tests loop over the same list and would pass if it were empty, so its length is
  // pinned here.
  EXPECT_EQ(idsWithALook().size(), 30u);
  for (const int id : idsWithALook()) {
    EXPECT_GT(light(outlineOf(id)).r, 0.62) << id;
    for (const Vec3& point : cutGem(*kit::gemLook(id)).points) ASSERT_LT(glm::length(point), 1.2) << id;
    const Vec3 colour = light(pictureOf({kit::gemLook(id)}));
    // The strongest channel is what counts, so that a deep blue or red gem passes as well as a
    // pale one.
    EXPECT_GT(std::max({colour.r, colour.g, colour.b}), 0.2) << id;
  }
}

TEST(GemLooks, NoTwoGemsHaveTheSameOutlineHoweverTheyLie) {
  constexpr int kTurns = 36;
  const std::vector<int> ids = idsWithALook();
  std::vector<Bitmap> upright;
  for (const int id : ids) {
    // Steps of 10 degrees. Only the later gem of a pair is turned, against the earlier one
    // upright, so each pair is met once.
    for (int turn = 0; turn < kTurns; ++turn) {
      const Bitmap turned = outlineOf(id, 2 * kPi * float(turn) / kTurns).halved();
      for (std::size_t other = 0; other < upright.size(); ++other) {
        int differing = 0;
        for (std::size_t i = 0; i < turned.pixels.size(); ++i) {
          differing += std::abs(turned.pixels[i].r - upright[other].pixels[i].r);
        }
        // Halving leaves a quarter of the pixels, hence the 4. The limit of 0.05 of the circle is
        // about 251 full pixels, or 63 of the halved ones.
        ASSERT_GT(4.f * float(differing) / (255 * kPi * kRadius * kRadius), 0.05)
            << id << " and " << ids[other];
      }
    }
    // Added only after its own turns, or the gem would be compared with itself and fail.
    upright.push_back(outlineOf(id).halved());
  }
}

TEST(GemDrawing, AGemIsSolidFromEverySideAndHasASoftOutline) {
  for (const int id : idsWithALook()) {
    // The axis lies in the plane of the picture, so the gem tips over: a quarter turn shows it
    // from the side, and a half turn shows its back.
    for (const float angle : {0.f, 0.9f, kPi / 2, kPi}) {
      const Bitmap outline = outlineOf(id, angle, {0.6f, 0.8f, 0});
      // Twelve pixels on a slant through the middle must be fully covered, so a missing facet
      // would show as a hole.
      for (int x = 44; x < 56; ++x) ASSERT_EQ(outline.at(x, 100 - x).r, 255) << id << " at " << angle;
      // Levels between background and full white occur only along a smoothed edge; a hard one
      // would have none.
      const auto soft = std::count_if(outline.pixels.begin(), outline.pixels.end(),
                                      [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
      EXPECT_GT(soft, 80) << id << " at " << angle;
    }
  }
}

TEST(GemDrawing, FadesWithoutShowingItsBackAndFlashesToWhite) {
  const GemLook* ruby = kit::gemLook(0);
  const Vec3 plain = light(pictureOf({ruby}));
  EXPECT_GT(plain.r, 2.5f * plain.g);
  // Half the alpha must give half the light. If the back facets showed through the front ones,
  // their light would be added and the sum would be off.
  EXPECT_NEAR(light(pictureOf({ruby}, withAlpha(kWhite, 0.5f))).r, plain.r / 2, 0.01);
  EXPECT_GT(light(pictureOf({ruby, 0.4f})).g, plain.g + 0.1f);
  // At full flash nothing of the facets is left, so the gem gives as much green as its white
  // silhouette.
  EXPECT_NEAR(light(pictureOf({ruby, 1})).g, light(outlineOf(0)).g, 0.01);
}

TEST(GemDrawing, AStoneOfOneColourAndNoFireLooksTheSameWhateverShaderItGets) {
  // A stone of one colour and no fire takes a lighter variant of the faceted shader; these take the full
  // one. The renderer keeps a mesh for each look it has seen, so they live as long as the game's looks.
  static const std::vector<std::pair<int, GemLook>> kRichLooks = [] {
    std::vector<std::pair<int, GemLook>> looks;
    for (const int id : {0, 1, 4, 209}) {
      GemLook fiery = *kit::gemLook(id);
      // Not zero, so the stone counts as having fire, yet too little to change a channel by a
      // visible step.
      fiery.fire = 1e-7f;
      GemLook cored = *kit::gemLook(id);
      cored.zoning = Zoning::kCore;
      // Both zones get the same colour, so the stone has two zones by its description and one to
      // the eye. `sided` copies this along with the rest.
      cored.accent = cored.tint;
      GemLook sided = cored;
      sided.zoning = Zoning::kSides;
      for (const GemLook& look : {fiery, cored, sided}) looks.emplace_back(id, look);
    }
    return looks;
  }();
  // Bound by reference, because `&rich` has to point into the static list and not at a copy that
  // ends with the loop.
  for (const auto& [id, rich] : kRichLooks) {
    for (const float flash : {0.f, 0.5f}) {
      const Bitmap expected = pictureOf({kit::gemLook(id), flash}, kWhite, 0.7f, {0.6f, 0.8f, 0});
      const Bitmap drawn = pictureOf({&rich, flash}, kWhite, 0.7f, {0.6f, 0.8f, 0});
      int worst = 0;
      for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
          worst = std::max(worst, std::abs(drawn.pixels[i].*channel - expected.pixels[i].*channel));
      }
      EXPECT_LE(worst, 1) << id << " with zoning " << int(rich.zoning) << ", flash " << flash;
    }
  }
}

}  // namespace
}  // namespace quill::test
