/*
 * Sets texts in many scripts and checks their measures, their pixels and how often they are set
 * anew. The Typesetter tests go through measureText for size, lines, ink and caret, and draw a
 * picture where the measure alone would prove too little. The TextCacheTest cases draw frame after
 * frame with one renderer, whose cache lives on between frames, and read its running count of
 * rasterised texts. Those counts build on the frames before them, so the order of the draws within
 * a test matters.
 */
#include <gtest/gtest.h>

#include "host/render/offscreen.h"
#include "support/screenshot.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

TextFit fit(std::string_view text, const TextStyle& style, std::string_view locale = "en") {
  return measureText({text, &style, locale});
}

float widthOf(const TextFit& fit) { return fit.ink.max.x - fit.ink.min.x; }

TEST(Typesetter, EveryScriptWrapsAndShrinksUntilNoPixelLeavesTheBox) {
  const std::pair<const char*, const char*> kSentences[] = {
      {"de", "Sieh dir ein Video an, um die Spielzeit zu verlängern! ★★"},
      {"ru", "Посмотрите видео, чтобы продлить время игры на восемь секунд"},
      {"ja", "動画広告を見て、プレイ時間を８秒だけ延長しよう！ もう一度"},
      {"zh", "观看视频广告，即可将游戏时间延长八秒钟！再试一次吧，加油"},
      {"ko", "동영상 광고를 보고 플레이 시간을 8초 더 연장하세요! 지금 바로"},
      {"hi", "8 सेकंड के लिए एक विस्तारित समय कमाएं! चलिए वीडियो विज्ञापन बढ़ाएं"},
      {"ar", "شاهد إعلان الفيديو لتمديد وقت اللعب ثماني ثوانٍ إضافية الآن!"}};
  for (const Font font : {Font::kSerifBold, Font::kSans, Font::kSansBold}) {
    for (const auto& [locale, sentence] : kSentences) {
      SCOPED_TRACE(locale);
      const TextStyle style{.box = {400, 120}, .size = 60, .font = font, .outline = 3};
      const TextFit found = fit(sentence, style, locale);
      EXPECT_TRUE(found.readable);
      EXPECT_FALSE(found.missingGlyph);
      EXPECT_GT(found.lines, 1);
      // Together with the line count, this keeps a text from passing by shrinking far more than
      // the box asks for.
      EXPECT_GT(widthOf(found), 280);

      Sketch sketch({500, 200});
      sketch.add(TextShape{sentence, &style, locale}, {250, 100});
      const Bitmap picture = render(sketch.list);
      int inside = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          if (picture.at(x, y).r < 32) continue;
          // A box of 400 x 120 around (250, 100) spans 50 to 450 across and 40 to 160 down. Pixels
          // darker than 32 were skipped above as the faint rim of smoothed edges.
          ASSERT_TRUE((Rect{{50, 40}, {450, 160}}.contains(Vec2(x, y)))) << x << ", " << y;
          ++inside;
        }
      }
      // An empty picture would pass the check of the box, so a fair amount of ink is required too.
      EXPECT_GT(inside, 2000);
    }
  }
}

TEST(Typesetter, ShrinksOnlyWhenItMustAndNeverBreaksAWord) {
  const TextStyle tall{.box = {200, 600}, .size = 50};
  EXPECT_EQ(fit("Play", tall).size, 50);
  // The box is tall enough for further lines, so wrapping comes before shrinking.
  EXPECT_EQ(fit("Play it again", tall).size, 50);
  EXPECT_EQ(fit("Play it again", {.box = tall.box, .wrap = false}).lines, 1);
  EXPECT_EQ(fit("One\nTwo", {.box = tall.box, .wrap = false}).lines, 2);
  // A single word has no place to wrap and shrinks until it just fills the width of 200.
  for (const char* word : {"Einstellungen", "연장하시겠습니까"}) {
    EXPECT_EQ(fit(word, tall).lines, 1) << word;
    EXPECT_NEAR(widthOf(fit(word, tall)), 200, 1) << word;
  }
  // The width could only be met at a size too small to read, and the result says so.
  EXPECT_FALSE(fit("Geschwindigkeitsbegrenzung", tall).readable);
}

TEST(Typesetter, ACentredTextLeavesNoWordAloneOnItsLastLine) {
  const TextStyle style{.box = {620, 200}};
  // Eight words split four and four, so the ink is as wide as four words. Filling the first line
  // as far as it goes would make it wider.
  EXPECT_NEAR(widthOf(fit("gold gold gold gold gold gold gold gold", style)),
              widthOf(fit("gold gold gold gold", style)), 12);
  EXPECT_EQ(fit("gold gold gold gold gold gold gold\ngold", {.box = {660, 200}}).lines, 2)
      << "a line that nearly fits shrinks instead";
}

// Left and right mean sides of the screen in both scripts: the Arabic word too starts at -300 when
// aligned left. Only the caret follows the direction of writing, and so stands at the left end of
// the Arabic ink.
TEST(Typesetter, AlignsOnTheScreenAndPutsTheCaretWhereTheScriptEnds) {
  for (const char* word : {"Name", "اسمك"}) {
    EXPECT_NEAR(fit(word, {.align = Align::kLeft}).ink.min.x, -300, 6) << word;
    EXPECT_NEAR(fit(word, {.align = Align::kRight}).ink.max.x, 300, 6) << word;
  }
  EXPECT_NEAR(fit("Name", {}).caret.min.x, fit("Name", {}).ink.max.x, 6);
  EXPECT_NEAR(fit("اسمك", {}).caret.min.x, fit("اسمك", {}).ink.min.x, 6);
  // A space leaves no ink but still has to push the caret on.
  EXPECT_GT(fit("Name ", {.align = Align::kLeft}).caret.min.x,
            fit("Name", {.align = Align::kLeft}).caret.max.x);
}

TEST(Typesetter, HanCharactersTakeTheFormOfTheirLanguage) {
  // One typesetter sets all the pictures, so a glyph kept from one language and reused for another
  // would show up here.
  Typesetter typesetter;
  const auto drawn = [&](std::string_view sceneLocale, const TextStyle& style = {}) {
    return typesetter.rasterise({"直骨", &style, sceneLocale}, 1).bitmap.pixels;
  };
  EXPECT_TRUE(drawn("ja") != drawn("zh-CN"));
  // A locale in the style wins over that of the scene.
  EXPECT_TRUE(drawn("ja", {.locale = "zh-CN"}) == drawn("zh-CN"));
}

TEST(Typesetter, TakesAnyBytesAsPlainText) {
  // Taken as markup, the tags would vanish and leave the width of a single x.
  EXPECT_GT(widthOf(fit("<b>x</b>", {})), 4 * widthOf(fit("x", {})));
  // The stray byte becomes one replacement character, and the three-byte sequence that lacks its
  // last byte becomes two, one for each byte present.
  EXPECT_EQ(fit("a\xff-z\xe3\x81", {}).ink, fit("a\uFFFD-z\uFFFD\uFFFD", {}).ink);
  EXPECT_TRUE(fit("\U0010FFFD", {}).missingGlyph);
  EXPECT_EQ(widthOf(fit({}, {})), 0);
  EXPECT_FALSE(fit("No room", {.box = {0, 0}}).readable);
}

class TextCacheTest : public testing::Test {
 protected:
  static constexpr float kCanvasScale = 0.1f;

  // The sketch is new in each call while `screen` stays, so only the renderer carries anything
  // from one frame to the next.
  void frame(std::string_view text, float scale = 1) {
    Sketch sketch(Vec2(1080, 1920) * kCanvasScale);
    sketch.add(TextShape{text, &style, "en"}, sketch.list.screenSize / 2.f, style.colour,
               scale * kCanvasScale);
    screen.draw(sketch.list);
  }
  const TextCache& cache() const { return screen.renderer().texts(); }

  OffscreenRenderer screen;
  TextStyle style;
};

TEST_F(TextCacheTest, SetsATextOnceWhileItPopsInOrChangesColourAndAgainWhenItRestsOrChanges) {
  // The scale grows in each frame and ends at 40/30, about 1.33. The next loop draws at scale 1
  // and changes only the colour, and the count stays at one through both.
  for (int i = 1; i <= 40; ++i) frame("Level up", float(i) / 30);
  for (int i = 0; i < 40; ++i) {
    style.colour.r = float(i) / 40;
    frame("Level up");
  }
  EXPECT_EQ(cache().rasterised(), 1);
  // Held at 1.4, the text is at rest at a new size, which costs one more setting, not one per
  // frame.
  for (int i = 0; i < 40; ++i) frame("Level up", 1.4f);
  EXPECT_EQ(cache().rasterised(), 2);
  style.outline = 2;
  frame("Level up", 1.4f);
  EXPECT_EQ(cache().rasterised(), 3);
}

TEST_F(TextCacheTest, SetsEachOfAFramesManyNewTextsOnceAndLeavesTheSameOnesForTheNext) {
  Sketch sketch(Vec2(1080, 1920) * kCanvasScale);
  std::vector<std::string> texts(30);
  // The shapes refer to these strings, so they must outlive each draw.
  for (int i = 0; i < 30; ++i) texts[i] = "Label " + std::to_string(i);
  const auto frame = [&] {
    for (int i = 0; i < 30; ++i)
      sketch.add(TextShape{texts[i], &style, "en"}, {50, 6 * i}, kWhite, kCanvasScale);
    Bitmap picture = screen.picture(sketch.list);
    sketch.list.commands.clear();
    return picture;
  };
  const Bitmap first = frame();
  EXPECT_EQ(cache().rasterised(), 30);
  EXPECT_TRUE(frame().pixels == first.pixels);
  EXPECT_EQ(cache().rasterised(), 30);
  texts[7] = "Changed";
  frame();
  EXPECT_EQ(cache().rasterised(), 31);
}

TEST_F(TextCacheTest, ACounterThatRunsForEverStaysWithinTheBudgetAndKeepsWhatIsInUse) {
  constexpr int kValues = 2000;
  for (int i = 0; i < kValues; ++i) {
    frame(std::to_string(i));
    // "Score" comes up 20 times among the 2000 numbers but adds only one to the count, so it has
    // to survive while older numbers are dropped.
    if (i % 100 == 0) frame("Score");
  }
  EXPECT_LE(cache().bytes(), TextCache::kBudget);
  EXPECT_EQ(cache().rasterised(), kValues + 1);
  // The first number was dropped long ago to stay within the budget, so it is set again.
  frame("0");
  EXPECT_EQ(cache().rasterised(), kValues + 2);
}

}  // namespace
}  // namespace quill::test
