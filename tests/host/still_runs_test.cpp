#include <gtest/gtest.h>

#include "host/render/offscreen.h"
#include "scenes/kit/gem_looks.h"
#include "support/screenshot.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

constexpr Vec2 kScreen{240, 160};

Bitmap drawnDirectly(const DrawList& list) {
  OffscreenRenderer fresh;
  return fresh.picture(list);
}

/// A panel of every kind of shape, off the pixel grid: a nine-slice, texts, a still gem and its light, a
/// turned icon, a dial filled part way, a clipped and a faded picture. A coin that moves from frame to frame
/// lies between its back and its front half, so that each half is a run of its own and the coin shows
/// through the gaps of the front. The gem lies over light, and so begins a picture of its own.
struct Panel {
  explicit Panel(float coinAt = 0) {
    style.box = {150, 30};
    style.size = 22;
    const auto add = [&](const QuadShape& quad, Vec2 at, Colour colour = kWhite) -> DrawCommand& {
      return sketch.add(quad, at, colour);
    };
    add({.sprite = sketch.sprite(), .size = kScreen}, kScreen / 2.f, {0.2f, 0.25f, 0.4f, 1});
    add({.sprite = sketch.sprite("ui/plate"), .size = {200.5f, 90}, .border = 20}, {120.3f, 90.4f},
        {0.9f, 0.8f, 1, 1});
    sketch.add(TextShape{title, &style, "en"}, {120.2f, 115.6f}, {1, 0.9f, 0.6f, 1});
    add({.sprite = sketch.sprite("fx/glow"), .size = {70, 70}, .blend = Blend::kAdd}, {60.4f, 80.7f},
        {0.5f, 0.3f, 0.9f, 0.8f});
    DrawCommand& gem = sketch.add(GemShape{kit::gemLook(2)}, {60.4f, 80.7f}, kWhite, 18);
    gem.transform = glm::rotate(gem.transform, 0.6f, Vec3(0.6f, 0.8f, 0.1f));

    add({.sprite = sketch.sprite("ui/coin"), .size = {40, 40}}, {90.f + coinAt, 70.3f});

    DrawCommand& turned = add({.sprite = &icon, .size = {36, 36}}, {150.6f, 78.2f});
    turned.transform = glm::rotate(turned.transform, 0.3f, Vec3(0, 0, 1));
    add({.sprite = sketch.sprite("ui/disc"),
         .size = {40, 40},
         .fill = Fill::kClockwiseFromTop,
         .fillAmount = 0.6f},
        {195.3f, 80.5f});
    add({.sprite = sketch.sprite("ui/pill"), .size = {120, 30}, .border = 12}, {120.5f, 40.2f}).clip =
        Rect{{70, 20}, {150, 60}};
    add({.sprite = sketch.sprite("ui/star"), .size = {30, 30}}, {185.7f, 40.1f}, withAlpha(kWhite, 0.45f));
    sketch.add(TextShape{label, &style, "en"}, {120.6f, 62.3f}, kWhite);
  }

  DrawCommand& command(std::size_t index) { return sketch.list.commands[index]; }

  Sketch sketch{kScreen};
  TextStyle style;
  std::string title = "Quill";
  std::string label = "Gems 42";
  Sprite icon{"icons/gear"};
};

TEST(StillRuns, ShapesThatStayTheSameLookTheSameFromTheirPicturesInEveryFrame) {
  OffscreenRenderer renderer;
  for (int frame = 0; frame < 6; ++frame) {
    const Panel panel(7.3f * float(frame));
    // Of 255: each shape is blended into the picture, and the picture onto the screen, each rounded.
    EXPECT_LE(largestDifference(renderer.picture(panel.sketch.list), drawnDirectly(panel.sketch.list)), 2)
        << "frame " << frame;
    // A run is drawn into its picture once it has stood still for two frames, the background one frame later
    // than the rest: a frame draws no more than half a screen of pictures anew, but for the first.
    if (frame >= 3) {
      EXPECT_EQ(renderer.renderer().stillRuns().runs().size(), 2u) << "frame " << frame;
    }
  }
  // A frame drawn aside neither makes nor gives up pictures.
  const Panel panel(7.3f * 5);
  const std::size_t kept = renderer.renderer().stillRuns().size();
  renderer.drawAside(panel.sketch.list);
  EXPECT_EQ(renderer.renderer().stillRuns().size(), kept);
  EXPECT_LE(largestDifference(renderer.picture(panel.sketch.list), drawnDirectly(panel.sketch.list)), 2);
}

TEST(StillRuns, AShapeThatChangesInAnyWayIsDrawnAnew) {
  struct Change {
    const char* what;
    void (*make)(Panel&);
  };
  const std::array<Change, 7> changes{{
      {"moved by a quarter pixel", [](Panel& p) { p.command(1).transform[3].x += 0.25f; }},
      {"tinted otherwise",
       [](Panel& p) {
         p.command(2).colour = {0.6f, 1, 0.9f, 1};
       }},
      {"another text in the same place", [](Panel& p) { p.title[4] = 't'; }},
      {"a caret", [](Panel& p) { std::get<TextShape>(p.command(10).shape).caret = true; }},
      {"another sprite in the same place", [](Panel& p) { p.icon = Sprite("icons/help"); }},
      {"filled further", [](Panel& p) { std::get<QuadShape>(p.command(7).shape).fillAmount = 0.8f; }},
      {"clipped otherwise", [](Panel& p) { p.command(8).clip->max.x = 170; }},
  }};
  for (const Change& change : changes) {
    Panel panel;
    const Bitmap before = drawnDirectly(panel.sketch.list);
    OffscreenRenderer renderer;
    for (int frame = 0; frame < 4; ++frame) renderer.draw(panel.sketch.list);
    ASSERT_EQ(renderer.renderer().stillRuns().runs().size(), 2u) << change.what;
    change.make(panel);
    const Bitmap direct = drawnDirectly(panel.sketch.list);
    ASSERT_GT(largestDifference(direct, before), 10) << change.what;
    EXPECT_LE(largestDifference(renderer.picture(panel.sketch.list), direct), 2) << change.what;
  }
}

TEST(StillRuns, LightUnderAnotherShapeIsCutToWhiteAsOnTheScreen) {
  // On the screen the light turns the ground white, and the veil darkens that. Blended over nothing into a
  // picture with the veil, the light would add to the ground only after the veil. The ground changes from
  // frame to frame, so it is no part of a picture. A picture drawn the normal way but tinted above 1, here
  // in red alone, gives more than it covers: it is light as well.
  struct Light {
    const char* what;
    Blend blend;
    Colour colour;
  };
  for (const Light& light : {Light{"added", Blend::kAdd, rgb(0x808080)},
                             Light{"tinted above 1", Blend::kNormal, {1.8f, 0.6f, 0.6f, 0.5f}}}) {
    const auto scene = [&](Sketch& sketch, float ground) {
      const auto blank = [&](Vec2 size, Vec2 at, Colour colour) {
        sketch.add(QuadShape{.sprite = sketch.sprite(), .size = size}, at, colour);
      };
      blank(kScreen, kScreen / 2.f, {ground, ground, ground, 1});
      sketch.add(QuadShape{.sprite = sketch.sprite(), .size = {150, 150}, .blend = light.blend},
                 kScreen / 2.f, light.colour);
      blank({20, 20}, {15, 15}, rgb(0x40c0ff));
      blank({100, 60}, kScreen / 2.f, {0, 0, 0.1f, 0.5f});
      blank({20, 20}, {225, 145}, rgb(0xff8040));
    };
    OffscreenRenderer renderer;
    for (int frame = 0; frame < 4; ++frame) {
      Sketch sketch(kScreen);
      scene(sketch, 0.8f + 0.01f * float(frame));
      EXPECT_LE(largestDifference(renderer.picture(sketch.list), drawnDirectly(sketch.list)), 2)
          << light.what << ", frame " << frame;
    }
    EXPECT_EQ(renderer.renderer().stillRuns().runs().size(), 2u) << light.what;
  }
}

TEST(StillRuns, ThePartsOfWhatRectanglesCoverCoverItOnceEach) {
  const std::vector<std::vector<Rect>> cases{
      {{{0, 0}, {4, 4}}, {{2, 2}, {6, 6}}},
      {{{0, 0}, {8, 8}}, {{2, 2}, {4, 4}}},
      {{{0, 0}, {2, 8}}, {{0, 0}, {8, 2}}, {{6, 0}, {8, 8}}},
      {{{0, 0}, {2, 2}}, {{5, 5}, {7, 8}}, {{3, 3}, {3, 7}}},
      {{{1, 1}, {7, 3}}, {{1, 3}, {7, 5}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::vector<Rect> parts = coverOf(cases[i]);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const Vec2 middle(float(x) + 0.5f, float(y) + 0.5f);
        const auto inside = [&](const Rect& rect) { return rect.contains(middle); };
        EXPECT_EQ(std::ranges::count_if(parts, inside), std::ranges::any_of(cases[i], inside) ? 1 : 0)
            << "case " << i << " at " << x << ", " << y;
      }
    }
  }
  // Side by side, of the same width: one rectangle.
  EXPECT_EQ(coverOf(cases.back()).size(), 1u);
}

}  // namespace
}  // namespace quill::test
