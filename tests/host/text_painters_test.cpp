/*
 * Paints the same texts through TextPainters and through a lone Typesetter and requires equal
 * results. The fixture builds 18 orders from six sentences and three styles. A callback turns an
 * index into an outline, paint() returns the filled pictures in the order of the indices, and
 * expectSame compares them one by one. Other cases hold the filled pixels against the measured
 * ink, let the callback throw, and start and stop the helpers without work.
 */
#include "host/render/text_painters.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <vector>

namespace quill {
namespace {

/// A text and the scale to set it at.
struct TextOrder {
  // Refers to a style held elsewhere, which must stay in place as long as the order is used.
  TextShape text;
  float pixelsPerUnit;
};

/// Texts in every script and font, wrapped, shrunk, outlined and aligned, each a little unlike the others.
class ManyTexts : public testing::Test {
 protected:
  ManyTexts() {
    const std::pair<const char*, const char*> kSentences[] = {
        {"en", "Level up!"},
        {"de", "Sieh dir ein Video an, um die Spielzeit zu verlängern!"},
        {"ja", "動画広告を見て、プレイ時間を８秒だけ延長しよう！"},
        {"ko", "동영상 광고를 보고 플레이 시간을 8초 더 연장하세요!"},
        {"hi", "8 सेकंड के लिए एक विस्तारित समय कमाएं!"},
        {"ar", "شاهد إعلان الفيديو لتمديد وقت اللعب"}};
    const Font kFonts[] = {Font::kSerifBold, Font::kSans, Font::kSansBold};
    const Align kAligns[] = {Align::kLeft, Align::kCentre, Align::kRight};
    for (int i = 0; i < 3; ++i) {
      // Boxes 400, 460 and 520 wide with outlines of 0, 1 and 2.
      styles.push_back({.box = {400.f + 60 * float(i), 120},
                        .size = 50,
                        .font = kFonts[i],
                        .align = kAligns[i],
                        .outline = float(i)});
    }
    // The orders keep pointers into `styles`, so that vector must be complete by now: a later
    // push_back could move its elements.
    for (const auto& [locale, sentence] : kSentences) {
      for (std::size_t i = 0; i < styles.size(); ++i) {
        // The scale runs through 0.5, 0.6, 0.7 and 0.8. Four scales against three styles means
        // that a style meets a different scale in the next sentence.
        orders.push_back({{sentence, &styles[i], locale}, 0.5f + 0.1f * float(orders.size() % 4)});
      }
    }
  }

  // The reference: each text is rasterised in turn by a typesetter of its own, without helpers.
  std::vector<TextPicture> alone() {
    Typesetter typesetter;
    std::vector<TextPicture> pictures;
    for (const TextOrder& order : orders)
      pictures.push_back(typesetter.rasterise(order.text, order.pixelsPerUnit));
    return pictures;
  }

  static void expectSame(const std::vector<TextPicture>& found, const std::vector<TextPicture>& expected) {
    // Fatal, so that the loop does not index past the shorter list.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(found[i].corner, expected[i].corner);
      EXPECT_EQ(found[i].fit.ink, expected[i].fit.ink);
      EXPECT_EQ(found[i].fit.caret, expected[i].fit.caret);
      EXPECT_EQ(found[i].bitmap.width, expected[i].bitmap.width);
      // Compared inside EXPECT_TRUE so that a failure does not print whole pictures.
      EXPECT_TRUE(found[i].bitmap.pixels == expected[i].bitmap.pixels);
    }
  }

  std::vector<TextStyle> styles;
  std::vector<TextOrder> orders;
};

TEST_F(ManyTexts, HelpersFillEveryPictureToTheByteAsALoneTypesetterAndInOrder) {
  const std::vector<TextPicture> expected = alone();
  Typesetter typesetter;
  const auto paint = [&](TextPainters& painters, std::span<const TextOrder> some) {
    return painters.paint(
        some.size(), [&](std::size_t i) { return typesetter.outline(some[i].text, some[i].pixelsPerUnit); });
  };
  TextPainters painters(3);
  // Batches of none up to four, so fewer than, as many as and more than the three helpers. The
  // step of size + 1 moves the start on even for an empty batch, and leaves out one text between
  // batches.
  for (std::size_t size = 0; size <= 4; ++size) {
    for (std::size_t first = 0; first + size <= orders.size(); first += size + 1) {
      SCOPED_TRACE(size);
      const auto begin = expected.begin() + std::ptrdiff_t(first);
      expectSame(paint(painters, std::span(orders).subspan(first, size)),
                 {begin, begin + std::ptrdiff_t(size)});
    }
  }
  expectSame(paint(painters, orders), expected);
  // With no helpers the call must still return each picture, and the same ones.
  TextPainters none(0);
  expectSame(paint(none, orders), expected);
}

TEST_F(ManyTexts, TheFilledLettersReachTheEdgesOfTheirInk) {
  Typesetter typesetter;
  for (const TextOrder& order : orders) {
    SCOPED_TRACE(order.text.text);
    const TextPicture picture = typesetter.outline(order.text, order.pixelsPerUnit).filled();
    // Low starts past the far edge and high before the near one, so the first inked pixel sets
    // both, and a blank picture fails the checks below.
    glm::ivec2 low(picture.bitmap.width, picture.bitmap.height);
    glm::ivec2 high(-1);
    for (int y = 0; y < picture.bitmap.height; ++y) {
      for (int x = 0; x < picture.bitmap.width; ++x) {
        if (picture.bitmap.at(x, y).a < 64) continue;
        low = glm::min(low, {x, y});
        high = glm::max(high, {x, y});
      }
    }
    // Ink is measured in the units of the text. Scaling turns it into pixels, and taking off the
    // corner makes it relative to the bitmap.
    const Vec2 inkLow = picture.fit.ink.min * order.pixelsPerUnit - picture.corner;
    const Vec2 inkHigh = picture.fit.ink.max * order.pixelsPerUnit - picture.corner;
    for (const int axis : {0, 1}) {
      EXPECT_NEAR(float(low[axis]), inkLow[axis], 2) << axis;
      // `high` is the index of the last inked pixel, whose far edge lies one further.
      EXPECT_NEAR(float(high[axis] + 1), inkHigh[axis], 2) << axis;
    }
  }
}

TEST_F(ManyTexts, AFailureToSetATextLeavesTheHelpersFreeToStop) {
  Typesetter typesetter;
  const auto failAtThird = [&](std::size_t i) {
    // The first two texts have been outlined by the time the third fails, so there may be work
    // under way when the exception passes through.
    if (i == 2) throw std::runtime_error("no room");
    return typesetter.outline(orders[i].text, orders[i].pixelsPerUnit);
  };
  {
    // The inner scope ends the painters inside the test: a helper left waiting by the failure
    // would keep the test from finishing.
    TextPainters painters(3);
    EXPECT_THROW(painters.paint(orders.size(), failAtThird), std::runtime_error);
    // And it goes on working after the failure.
    expectSame(
        painters.paint(
            1, [&](std::size_t) { return typesetter.outline(orders[0].text, orders[0].pixelsPerUnit); }),
        {alone().front()});
  }
}

TEST(TextPainters, StartAndStopWithNothingToDo) {
  // Each round destroys the painters right after they are made, before any work has come.
  for (int i = 0; i < 5; ++i) TextPainters painters(3);
  EXPECT_EQ(TextPainters(2).helpers(), 2);
  EXPECT_LE(TextPainters::helpersFor(3), 3);
}

}  // namespace
}  // namespace quill
