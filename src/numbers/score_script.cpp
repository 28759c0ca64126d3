/*
 * Draws a score as digits, separators and a centring offset, and lets it run towards a target by
 * one seventieth of the change per frame. minusNumCalc only sets the count up; keisanCalc then
 * advances it until keisanFlag is cleared.
 */
#include "numbers/score_script.h"

namespace quill {
namespace {

constexpr float kCountFrames = 70;
constexpr float kTooLarge = 1e9f;

/// Where the holder stands for one to nine digits.
constexpr std::array<float, scoreScript::kPlaces> kHolderX{-166.9f, -146, -128.4f, -106.5f, -82.4f,
                                                           -65.7f,  -41,  -24.4f,  0};

}  // namespace

void scoreScript::ScoreCalc(float a) {
  const bool showable = a >= 0 && a < kTooLarge;
  if (!showable) return;
  const int places = setup_.digits.show(static_cast<long>(a));
  setup_.point_1->setActive(places > 3);
  setup_.point_2->setActive(places > 6);
  setup_.subRoot->position.x = kHolderX[places - 1];
}

void scoreScript::minusNumCalc(float i, float a) {
  nowScore = i;
  targetNum = i + a;
  bunkatu = a / kCountFrames;
  keisanFlag = true;
}

void scoreScript::resetScoreCalc() {
  nowScore = 0;
  ScoreCalc(0);
}

void scoreScript::keisanCalc() {
  if (!keisanFlag || bunkatu == 0) return;
  const auto stillToGo = [this] { return bunkatu > 0 ? targetNum - nowScore : nowScore - targetNum; };
  if (stillToGo() >= 0) {
    nowScore += bunkatu;
    // A step that reaches or passes the target is not drawn. Once the value is past it, the else
    // branch draws the exact target.
    if (stillToGo() > 0) ScoreCalc(nowScore);
  } else {
    nowScore = targetNum;
    ScoreCalc(nowScore);
    keisanFlag = false;
  }
}

}  // namespace quill
