/*
 * Feeds values to the number displays and reads back both the number shown and the position that
 * centres it. Each test builds its display in an empty scene, so no round is running. Some
 * displays change at the call itself, while those with a num field need a game.step() first. The
 * last test uses the same scene for the scripts that follow the pointer and the camera.
 */
#include "scenes/kit/numbers.h"

#include <cmath>

#include "numbers/digit_script.h"
#include "numbers/get_time_script.h"
#include "numbers/m_num_draw_script.h"
#include "platform/graphics/camera.h"
#include "scenes/kit/drivers.h"
#include "support/empty_scene.h"

namespace quill::test {
namespace {

using NumbersTest = EmptySceneTest;
using DriversTest = EmptySceneTest;

TEST_F(NumbersTest, TheDisplayShowsTheWholePartCentredOrKeepsWhatItHas) {
  struct Case {
    float value;
    long shown;
    int separators;
    float holderX;
  };
  // The order matters, as one display runs through all cases. 1e9, a negative value and NAN are
  // refused, so they leave the 1000 before them in place, and 1e6 then shows that the display
  // still accepts values. The first value is the largest float below 1e9.
  const Case cases[] = {{999'999'936.f, 999'999'936, 2, 0},
                        {89'999'992.f, 89'999'992, 2, -24.4f},
                        {0.4f, 0, 0, -166.9f},
                        {999.5f, 999, 0, -128.4f},
                        {1000, 1000, 1, -106.5f},
                        {1e9f, 1000, 1, -106.5f},
                        {-1, 1000, 1, -106.5f},
                        {NAN, 1000, 1, -106.5f},
                        {1e6f, 1'000'000, 2, -41}};
  scoreScript& display = kit::number(root(), "score", {0, 0}, {.size = 69, .width = 400});
  GameObject& holder = game.object("subRoot");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    display.ScoreCalc(c.value);
    EXPECT_EQ(display.shown(), c.shown);
    EXPECT_EQ(holder.position.x, c.holderX);
    EXPECT_EQ(
        std::count_if(holder.children().begin(), holder.children().end(),
                      [](const auto& glyph) { return glyph->name == "digits/comma" && glyph->active(); }),
        c.separators);
  }
  // Hiding and showing the display again resets it to zero.
  display.object().setActive(false);
  display.object().setActive(true);
  EXPECT_EQ(display.shown(), 0);
}

TEST_F(NumbersTest, ACountTakesSeventyStepsAndEndsExactly) {
  scoreScript& display = kit::number(root(), "coins", {0, 0}, {.size = 69, .width = 400});
  // One step is 1500 / 70 = 21.43, so the first frame shows 4978 going down and 5021 going up,
  // with the fraction cut off.
  for (const auto& [change, first] : {std::pair{-1500.f, 4978}, {1500.f, 5021}}) {
    display.minusNumCalc(5000, change);
    game.step();
    EXPECT_EQ(display.shown(), first);
    game.step(69);
    // After 70 steps the flag is still up; it falls within the next two frames, so code waiting on
    // it sees the final number first.
    EXPECT_TRUE(display.keisanFlag);
    game.step(2);
    EXPECT_FALSE(display.keisanFlag);
    EXPECT_EQ(display.shown(), 5000 + long(change));
  }
}

TEST_F(NumbersTest, PopupsAndTheMergeCountShowOnlyThePlacesTheyNeed) {
  auto& count = root().add<mNumDrawScript>({kit::digitRow(root(), {0, 0}, {.places = 3, .pitch = 1})});
  // Three places cannot hold 1000, so the 7 before it stays. Going from 25 to 7 also has to drop
  // the tens.
  for (const int value : {25, 7, 1000}) count.drawMnumCalc(value);
  EXPECT_EQ(count.shown(), 7);

  GameObject& holder = root().addChild("holder");
  auto& points = root().add<digitScript>(
      {holder, kit::digitRow(holder, {0, 0}, {.places = 6, .pitch = digitScript::kPitch})});
  points.num = 1000;
  game.step();
  EXPECT_EQ(points.shown(), 1000);
  // Four places, centred on the middle of them.
  EXPECT_EQ(holder.position.x, (4 - 1) * digitScript::kPitch / 2);

  constexpr float kWithTens = GetTimeScript::kPlusX - GetTimeScript::kTensPitch;
  // Tenths are cut, so 9.99 gives 99 and not 100. From 10 on there is a tens digit, and the plus
  // sign moves left by one pitch to make room for it.
  for (const auto& [seconds, tenths, plusX] : {std::tuple{9.99f, 99, GetTimeScript::kPlusX},
                                               {10.f, 100, kWithTens},
                                               {0.3f, 3, GetTimeScript::kPlusX}}) {
    auto& time =
        root().add<GetTimeScript>({holder, kit::digitRow(root(), {0, 0}, {.places = 3, .pitch = 1})});
    time.num = seconds;
    game.step();
    EXPECT_EQ(time.shownTenths(), tenths);
    EXPECT_EQ(holder.position.x, plusX);
  }
}

TEST_F(DriversTest, TheHandStaysUnderThePointerAndABillboardFacesTheCamera) {
  Image& hand = root().addChild("hand").add<Image>({});
  hand.object().add<handScript>({.handImg = hand, .hand00 = "up", .hand01 = "down"});
  GameObject& board = root().addChild("board", {10, 3});
  board.add<BillBoard>();

  game.press({1, 2, 0});
  EXPECT_EQ(hand.sprite.name(), "down");
  // The picture is offset by -0.1 and -0.2 from the pointer and lies one unit nearer in z, hence
  // 0.9, 1.8 and -1.
  EXPECT_LT(glm::length(hand.object().position - Vec3(0.9f, 1.8f, -1)), 1e-4);
  game.release();
  EXPECT_EQ(hand.sprite.name(), "up");
  EXPECT_EQ(hand.colour.a, 0.5f);

  // The board's front is its negative z axis. The expected direction has no vertical part although
  // the board stands at height 3, so it turns but never tilts.
  const Vec3 front = board.worldMatrix() * glm::vec4(0, 0, -1, 0);
  EXPECT_LT(glm::length(front - glm::normalize(Vec3(-10, 0, -10))), 1e-4);
}

}  // namespace
}  // namespace quill::test
