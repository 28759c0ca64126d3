/*
 * Draws small scenes offscreen and checks pixels of the result, either against known colours or
 * against a second picture that must look the same. Scenes are gathered in a Sketch, whose list is
 * handed to the renderer whole; positions are the centres of quads, and rows count upwards from
 * the bottom. Several tests draw the same scene upright and leaning by an unnoticeable angle,
 * which sends it through two ways of drawing that have to agree. Others go through all the artwork
 * or all the shaders, so new assets are covered without a change here.
 */
#include <gmock/gmock.h>

#include "host/asset_folder.h"
#include "host/render/offscreen.h"
#include "platform/log.h"
#include "support/screenshot.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec2 kSize{100, 100};
constexpr Vec2 kMiddle{50, 50};

// Takes the colour apart as 0xRRGGBB, so 0x408000 is 64, 128, 0. Each channel may be off by 2 for
// rounding, and alpha is not looked at.
MATCHER_P(Shows, hex, "") {
  const glm::ivec3 found(arg.r, arg.g, arg.b);
  const glm::ivec3 off = glm::abs(found - glm::ivec3(hex >> 16, hex >> 8 & 255, hex & 255));
  *result_listener << found.r << ", " << found.g << ", " << found.b;
  return std::max({off.r, off.g, off.b}) <= 2;
}

/// The mean difference of the green channel between `a`, from `corner` on, and `b`.
float difference(const Bitmap& a, const Bitmap& b, glm::ivec2 corner = {0, 0}) {
  // The mean is taken over the pixels of `b`, which must not be empty and must fit into `a` from
  // the corner on.
  int sum = 0;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) sum += std::abs(a.at(corner.x + x, corner.y + y).g - b.at(x, y).g);
  }
  return float(sum) / float(b.pixels.size());
}

// The icon fills the canvas to its edges, so pixel positions in the result are positions in the
// icon at that size.
Bitmap iconAt(Vec2 size, float border = 0, const Material* material = nullptr) {
  Sketch sketch(size);
  sketch.add(QuadShape{.sprite = sketch.sprite("icon"), .size = size, .border = border, .material = material},
             size / 2.f);
  return render(sketch.list);
}

TEST(Renderer, PaintsBackToFrontCoveringOrAddingLight) {
  Sketch sketch(kSize);
  // Centred at height 40 and 80 high, it covers rows 0 to 79, which the last two checks below rely
  // on.
  sketch.add(QuadShape{sketch.sprite(), {100, 80}}, {50, 40}, rgb(0x800000));
  sketch.add(QuadShape{sketch.sprite(), {20, 20}}, {20, 20}, rgb(0x0000ff));
  sketch.add(QuadShape{sketch.sprite(), {20, 20}}, {50, 20}, rgb(0x00ff00, 0.5f));
  sketch.add(QuadShape{sketch.sprite(), {20, 20}, Blend::kAdd}, {80, 20}, rgb(0x00ff00, 0.5f));
  const Bitmap picture = render(sketch.list);
  EXPECT_THAT(picture.at(20, 20), Shows(0x0000ff));
  // Half of the red 0x80 beneath remains, 0x40, and half of the full green comes on top, 0x80.
  EXPECT_THAT(picture.at(50, 20), Shows(0x408000));
  // Adding leaves the red beneath at 0x80 and brings in the same half of green.
  EXPECT_THAT(picture.at(80, 20), Shows(0x808000));
  EXPECT_THAT(picture.at(0, 79), Shows(0x800000));
  EXPECT_THAT(picture.at(0, 80), Shows(0x000000));
}

TEST(Renderer, LargeUprightPicturesLookTheSameHoweverTheyAreDrawn) {
  constexpr Vec2 kLarge{500, 500};
  const auto picture = [&](float lean) {
    Sketch sketch(kLarge);
    const auto add = [&](const QuadShape& quad, Vec2 at, Colour colour) {
      Mat4& transform = sketch.add(quad, at, colour).transform;
      // Applied after the placing transform, so that each quad turns about its own centre and not
      // about the canvas corner.
      transform = glm::rotate(transform, lean, {0, 0, 1});
    };
    add({sketch.sprite("icon"), {700, 700}}, {100, 150}, kWhite);
    add({sketch.sprite(), {300, 500}}, {350, 200}, rgb(0x2080c0, 0.5f));
    // The negative width mirrors the icon, which both ways of drawing have to handle.
    add({sketch.sprite("icon"), {-200, 160}, Blend::kAdd}, {20, 380}, rgb(0xff8020, 0.7f));
    add({.sprite = sketch.sprite("icon"), .size = {300, 120}, .border = 30, .fillAmount = 0.6f}, {200, 90},
        kWhite);
    add({sketch.sprite("icon"), {40, 40}}, {300, 300}, rgb(0x40ff80, 0.8f));
    return render(sketch.list);
  };
  // A lean that moves nothing by a hundredth of a pixel still takes them off the fast way.
  const Bitmap upright = picture(0);
  // The largest quad reaches 495 pixels from its centre to a corner, and 495 times 2e-5 is 0.0099
  // pixels.
  const Bitmap leaning = picture(2e-5f);
  int worst = 0;
  for (std::size_t i = 0; i < upright.pixels.size(); ++i) {
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
      worst = std::max(worst, std::abs(upright.pixels[i].*channel - leaning.pixels[i].*channel));
  }
  // The two ways may round and filter a little differently, and the error can add up where several
  // layers overlap.
  EXPECT_LE(worst, 6);
}

TEST(Renderer, LeavesOutOnlyWhatACoverReallyHides) {
  const auto cornerUnder = [](const QuadShape& cover, Colour colour, std::optional<Rect> clip = {}) {
    Sketch sketch(kSize);
    // Reaches from 70 past the canvas edge, so it lies under pixel (99, 99), the one that is
    // looked at. Green there means that the cover did not hide it.
    sketch.add(QuadShape{sketch.sprite(), {40, 40}}, {90, 90}, rgb(0x00ff00));
    sketch.add(cover, kMiddle, colour).clip = clip;
    return render(sketch.list).at(99, 99);
  };
  const Sprite white;
  const Sprite glow = "fx/glow";
  const Colour red = rgb(0xff0000);
  // The one cover here that hides the green entirely. Each of the others fails in one respect, and
  // the green must then still be drawn.
  EXPECT_THAT(cornerUnder({&white, kSize}, red), Shows(0xff0000));
  EXPECT_THAT(cornerUnder({&white, kSize}, rgb(0xff0000, 0.5f)), Shows(0x808000));
  EXPECT_THAT(cornerUnder({&white, kSize, Blend::kAdd}, red), Shows(0xffff00));
  // The glow is transparent in its corners, although its quad covers the whole canvas.
  EXPECT_THAT(cornerUnder({&glow, kSize}, red), Shows(0x00ff00));
  // At 96 high around 50 it ends at row 98, just short of the pixel in row 99.
  EXPECT_THAT(cornerUnder({&white, {200, 96}}, red), Shows(0x00ff00));
  // The tenth left unfilled contains the corner.
  EXPECT_THAT(cornerUnder({.sprite = &white, .size = kSize, .fillAmount = 0.9f}, red), Shows(0x00ff00));
  EXPECT_THAT(cornerUnder({&white, kSize}, red, Rect{{0, 0}, kMiddle}), Shows(0x00ff00));
}

TEST(Renderer, AClipHoldsForItsOwnCommandOnly) {
  Sketch sketch(kSize);
  sketch.add(QuadShape{sketch.sprite(), kSize}, kMiddle, rgb(0xff0000));
  // The rectangle is given by its two opposite corners, the far one excluded: columns 10 to 29 and
  // rows 20 to 39 turn white.
  sketch.add(QuadShape{sketch.sprite(), kSize}, kMiddle).clip = Rect{{10, 20}, {30, 40}};
  // Has no clip of its own and lies outside the one before, so it would vanish if that one were
  // still in force.
  sketch.add(QuadShape{sketch.sprite(), {10, 10}}, {80, 80}, rgb(0x00ff00));
  // The far corner lies before the near one, which makes the clip empty. The white quad must then
  // paint nothing, not even over the green.
  sketch.add(QuadShape{sketch.sprite(), kSize}, kMiddle).clip = Rect{{60, 60}, {50, 50}};
  const Bitmap picture = render(sketch.list);
  EXPECT_THAT(picture.at(10, 20), Shows(0xffffff));
  EXPECT_THAT(picture.at(29, 39), Shows(0xffffff));
  EXPECT_THAT(picture.at(9, 20), Shows(0xff0000));
  EXPECT_THAT(picture.at(29, 40), Shows(0xff0000));
  EXPECT_THAT(picture.at(80, 80), Shows(0x00ff00));
  // An empty list gives plain black, with nothing left from the picture before.
  EXPECT_THAT(render(Sketch(kSize).list).at(80, 80), Shows(0x000000));
}

// Each case names one pixel just inside the part that is kept and one just outside. At 0.3 of 100
// from the left, column 29 is kept and column 30 is not. Clockwise by 0.125 is 45 degrees from the
// top: (70, 90) lies at about 27 degrees and is kept, (90, 70) at about 63 and is dropped.
TEST(Renderer, FillsKeepTheirPartWithOrWithoutABorder) {
  struct Case {
    Fill fill;
    float amount;
    glm::ivec2 kept;
    glm::ivec2 dropped;
  };
  for (const float border : {0.f, 20.f}) {
    for (const Case& c :
         {Case{Fill::kFromLeft, 0.3f, {29, 90}, {30, 10}}, Case{Fill::kFromRight, 0.3f, {70, 90}, {69, 10}},
          Case{Fill::kFromBottom, 0.3f, {90, 29}, {10, 30}},
          Case{Fill::kClockwiseFromTop, 0.125f, {70, 90}, {90, 70}},
          Case{Fill::kClockwiseFromTop, 0.625f, {30, 10}, {10, 30}}}) {
      Sketch sketch(kSize);
      // Added light shows any overlap: where two pieces of a bordered quad both covered a pixel,
      // it would come out at 0x80 and not 0x40.
      sketch.add(QuadShape{sketch.sprite(), kSize, Blend::kAdd, border, c.fill, c.amount}, kMiddle,
                 rgb(0x404040));
      const Bitmap picture = render(sketch.list);
      EXPECT_THAT(picture.at(c.kept.x, c.kept.y), Shows(0x404040));
      EXPECT_THAT(picture.at(c.dropped.x, c.dropped.y), Shows(0x000000));
      // Over black, the mean divided by the colour is the share of the canvas that was painted, so
      // gaps and overlaps away from the two pixels count as well.
      EXPECT_NEAR(difference(picture, Bitmap(100, 100)) / 0x40, c.amount, 0.005);
    }
  }
}

/// A picture of light/ adds to what lies beneath it, drawn in the normal way and untinted, just as the glow
/// that it bakes would in its colour.
TEST(Renderer, ALightPictureAddsAsTheGlowItBakes) {
  struct Case {
    const char* light;
    Colour glow;
  };
  constexpr Vec2 kLarge{400, 400};
  for (const Case& c :
       {Case{"light/violet_glow", rgb(0xa070ff, 0.4f)}, Case{"light/gold_glow", rgb(0xf0c869, 0.28f)},
        Case{"light/faint_gold_glow", rgb(0xf0c869, 0.22f)}}) {
    const auto over = [&](const QuadShape& quad, Colour colour, float side) {
      Sketch sketch(kLarge);
      sketch.add(QuadShape{sketch.sprite(), kLarge}, kLarge / 2.f, rgb(0x406080));
      // Of the quad passed in, only the sprite and the blend are used; its size is replaced by the
      // side under test.
      sketch.add(QuadShape{quad.sprite, Vec2(side), quad.blend}, kLarge / 2.f, colour);
      return render(sketch.list);
    };
    const Sprite light = c.light;
    const Sprite glow = "fx/glow";
    // Large enough for a sheet, and small enough for the usual way.
    for (const float side : {400.f, 120.f}) {
      const Bitmap baked = over({&light, {}}, kWhite, side);
      const Bitmap tinted = over({&glow, {}, Blend::kAdd}, c.glow, side);
      int worst = 0;
      for (std::size_t i = 0; i < baked.pixels.size(); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
          worst = std::max(worst, std::abs(baked.pixels[i].*channel - tinted.pixels[i].*channel));
      }
      // Both ways start from the same background, so what is left between them is rounding in the
      // baked picture and in blending.
      EXPECT_LE(worst, 2) << c.light << " at " << side;
    }
  }
}

// The checked points are not mirror images of each other, so a flipped sprite or swapped colour
// channels would show.
TEST(Renderer, ASpriteStandsUprightInItsOwnColours) {
  const Bitmap picture = iconAt({128, 128});
  EXPECT_THAT(picture.at(64, 50), Shows(0xf5243f));
  EXPECT_THAT(picture.at(40, 98), Shows(0xffffff));
  EXPECT_THAT(picture.at(1, 1), Shows(0x000000));
}

TEST(Renderer, ANineSliceKeepsItsCornersAndShrinksThemWhereTheyHaveNoRoom) {
  // Cuts out the square that starts at pixel (0, 0). Copying a row at a time relies on the pixels
  // of a row lying side by side.
  const auto corner = [](const Bitmap& picture, int side) {
    Bitmap part(side, side);
    for (int y = 0; y < side; ++y) std::copy_n(&picture.at(0, y), side, &part.at(0, y));
    return part;
  };
  // A border of 30 must look like the same corner of the icon drawn at 80, which makes it 30 / 80,
  // or 0.375, of the picture.
  EXPECT_LT(difference(iconAt({300, 160}, 30), corner(iconAt({80, 80}), 30)), 0.5);
  // A height of 30 has no room for two borders of 30, so each shrinks to 15. That is again 0.375
  // of an icon, now drawn at 40.
  EXPECT_LT(difference(iconAt({300, 30}, 30), corner(iconAt({40, 40}), 15)), 0.5);
}

TEST(Bitmap, FindsHowFarInItIsOpaqueAndHowSteepItIsThere) {
  Bitmap picture(8, 6, {10, 10, 10, 255});
  EXPECT_EQ(picture.opaqueInset(), 0);
  // A hole on the outermost ring, which makes an inset of 0 too small.
  picture.at(0, 5) = {};
  // One pixel in from the right and from the bottom. An alpha of 254 already counts as not opaque,
  // so the inset has to be 2.
  picture.at(6, 1) = {0, 0, 0, 254};
  picture.at(2, 2) = {90, 10, 10, 255};
  EXPECT_EQ(picture.opaqueInset(), 2);
  EXPECT_EQ(picture.steepness(), 255);
  // The hole at the edge gives 255 at inset 0. One and two pixels in, the largest step left is
  // that from 10 to 90. Three pixels in from both sides, nothing remains of 6 rows, hence 0.
  EXPECT_THAT(picture.steepnessInward(), ElementsAre(255, 80, 80, 0));
}

/// A plate's middle hides what lies beneath, but not once the border is too thin to hold its round corners.
TEST(Renderer, ANineSliceShowsWhatLiesBeneathItsMiddleUnlessItIsOpaque) {
  const auto over = [](std::uint32_t beneath, float border, glm::ivec2 at) {
    Sketch sketch(kSize);
    sketch.add(QuadShape{sketch.sprite(), kSize}, kMiddle, rgb(beneath));
    sketch.add(QuadShape{.sprite = sketch.sprite("ui/plate"), .size = kSize, .border = border}, kMiddle);
    return render(sketch.list).at(at.x, at.y).g;
  };
  for (const glm::ivec2 at : {glm::ivec2(50, 50), glm::ivec2(30, 70)}) {
    // Equal results over green and over black mean that nothing of the background comes through.
    EXPECT_EQ(over(0x00ff00, 30, at), over(0x000000, 30, at));
  }
  EXPECT_GT(over(0x00ff00, 1, {2, 2}), 200);
  EXPECT_GT(over(0x00ff00, 1, {97, 97}), 200);
  // Over black there is no green at all here, so the green in the two checks above can have come
  // only from beneath the plate.
  EXPECT_EQ(over(0x000000, 1, {2, 2}), 0);
}

TEST(Renderer, ASpriteShownSmallIsAveragedAndNotSampled) {
  // Halving 160 three times gives 20, the size drawn directly, with every pixel of the large icon
  // taken into account.
  EXPECT_LT(difference(iconAt({20, 20}), iconAt({160, 160}).halved().halved().halved()), 7);
}

TEST(Renderer, AMaterialScrollsItsSpriteRoundAndRound) {
  Material material{.shader = "scroll"};
  const Bitmap still = iconAt({128, 128}, 0, &material);
  // Each pixel now shows what lies three quarters of the width further on. Wrapped round, that
  // moves the picture 32 of its 128 pixels to the right, so what was in column 40 is found in
  // column 72.
  material.textureOffsets["_MainTex"] = {0.75f, 0};
  const Bitmap scrolled = iconAt({128, 128}, 0, &material);
  EXPECT_THAT(still.at(40, 98), Shows(0xffffff));
  EXPECT_THAT(scrolled.at(40 + 32, 98), Shows(0xffffff));
  EXPECT_THAT(scrolled.at(64 + 32, 50), Shows(0xf5243f));
}

TEST(Renderer, AMissingPictureOrShaderIsFatalAndNamed) {
  Sketch picture(kSize);
  picture.add(QuadShape{picture.sprite("ui/lost"), kSize}, kMiddle);
  // The quad was added without complaint; a missing picture is noticed when the list is drawn.
  EXPECT_THAT([&] { OffscreenRenderer().draw(picture.list); },
              ThrowsMessage<FatalError>(HasSubstr("ui/lost.svg")));

  const Material material{.shader = "lost"};
  Sketch shader(kSize);
  // The list refers to the material by pointer, so it has to outlive the drawing.
  shader.add(QuadShape{.sprite = shader.sprite(), .size = kSize, .material = &material}, kMiddle);
  EXPECT_THAT([&] { OffscreenRenderer().draw(shader.list); },
              ThrowsMessage<FatalError>(HasSubstr("lost.frag")));
}

/// Also fills the atlas as far as the game ever can: no picture may come out as another.
TEST(Renderer, EveryPictureOfTheGameIsDrawnAsItWasRasterised) {
  const auto names = artworkNames();
  ASSERT_FALSE(names.empty());
  const auto drawn = [](const std::string& name, Vec2 size) {
    Sketch sketch(size);
    sketch.add(QuadShape{sketch.sprite(name.c_str()), size}, size / 2.f);
    return render(sketch.list);
  };
  // Draws everything once before anything is compared, so that a picture that took the place of
  // another in the atlas is caught below.
  for (const std::string& name : names) drawn(name, kSize);
  for (const std::string& name : names) {
    // Drawn at the size of its largest level, a picture maps texel to pixel, and scaling can play
    // no part in the difference.
    const Bitmap wanted = Artwork::load(name).levels.front();
    EXPECT_LT(difference(drawn(name, {wanted.width, wanted.height}), wanted), 0.1) << name;
  }
}

/// Light of half strength or less takes the faintest texels to nothing, and a picture drawn so is trimmed
/// closer; but what it shows, it shows in full.
TEST(Renderer, EveryPictureOfTheGameShowsAllOfItsFaintLight) {
  for (const std::string& name : artworkNames()) {
    const Bitmap wanted = Artwork::load(name).levels.front();
    const Vec2 size(wanted.width, wanted.height);
    Sketch sketch(size);
    sketch.add(QuadShape{sketch.sprite(name.c_str()), size, Blend::kAdd}, size / 2.f, rgb(0xffffff, 0.5f));
    const Bitmap picture = render(sketch.list);
    int worst = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
        worst = std::max(worst, std::abs(2 * picture.pixels[i].*channel - wanted.pixels[i].*channel));
    }
    EXPECT_LE(worst, 2) << name;
  }
}

TEST(Hull, LeavesOutWhatIsFainterThanItIsAskedFor) {
  Bitmap picture(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Measured from the centre of a pixel to the centre of the picture: a bright disc of radius
      // 8 within a faint one of radius 16.
      const float distance = glm::length(Vec2(x, y) + 0.5f - 20.f);
      const std::uint8_t value = distance < 8 ? 200 : distance < 16 ? 1 : 0;
      picture.at(x, y) = {value, value, value, value};
    }
  }
  const Hull all = Hull::around(picture);
  // Asks for values of at least 2, so the faint disc of ones no longer counts.
  const Hull bright = Hull::around(picture, 2);
  for (std::size_t i = 0; i < Hull::kDirections.size(); ++i) {
    // The directions need not have length 1, so the reach is divided by their length to get a
    // distance. It is a fraction of the picture's side: 16 pixels and up to half a pixel more are
    // 16.5 / 40.
    const float toEdge = glm::length(Hull::kDirections[i]);
    EXPECT_NEAR(all.reach[i] / toEdge, 16.5f / 40, 0.03f) << i;
    EXPECT_NEAR(bright.reach[i] / toEdge, 8.5f / 40, 0.03f) << i;
  }
  EXPECT_NEAR(bright.farthest, 8.f / 40, 0.04f);
}

/// Turned, a picture is trimmed to its octagon or ring; upright and large, only to its rectangle. Light
/// shows a pixel that is drawn twice as well as one that is left out.
TEST(Renderer, EveryPictureOfTheGameKeepsAllItShowsWhenTrimmed) {
  constexpr Vec2 kLarge{500, 500};
  const auto drawn = [&](const std::string& name, float lean) {
    Sketch sketch(kLarge);
    Mat4& transform =
        sketch.add(QuadShape{sketch.sprite(name.c_str()), kLarge, Blend::kAdd}, kLarge / 2.f).transform;
    transform = glm::rotate(transform, lean, {0, 0, 1});
    return render(sketch.list);
  };
  for (const std::string& name : artworkNames()) {
    const Bitmap upright = drawn(name, 0);
    const Bitmap leaning = drawn(name, 2e-5f);
    int worst = 0;
    for (std::size_t i = 0; i < upright.pixels.size(); ++i) {
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
        worst = std::max(worst, std::abs(upright.pixels[i].*channel - leaning.pixels[i].*channel));
    }
    // Leaves room for the two ways of drawing to round differently, while a part trimmed off by
    // mistake would differ by its whole brightness.
    EXPECT_LE(worst, 6) << name;
  }
}

TEST(Renderer, EveryShaderOfTheGameCompiles) {
  // Not used by name, but it has to live through the loop, as compiling a shader needs a current
  // GL context.
  const OffscreenRenderer context;
  for (const auto& file : std::filesystem::directory_iterator(assetFolder() / "shaders")) {
    const std::string name = file.path().stem();
    if (file.path().extension() != ".frag") continue;
    // A fragment shader is paired with the vertex shader of its own name if there is one, else
    // with "gem" for names that begin with gem_, and with "sprite" for the rest.
    const bool ownCorners = std::filesystem::exists(file.path().parent_path() / (name + ".vert"));
    EXPECT_NO_THROW(gl::Program(ownCorners ? name : name.starts_with("gem_") ? "gem" : "sprite", name));
  }
}

}  // namespace
}  // namespace quill::test
