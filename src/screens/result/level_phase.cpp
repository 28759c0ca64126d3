/*
 * Fills the level gauge with the experience of a game, step by step, through as many level-ups as
 * it pays for. The constructor banks the experience in the store, and splitExp decides whether the
 * gauge runs to a level-up or to its resting place. levelGageDrawCalc moves it; after a level-up
 * gageResetCalc waits, empties it and has splitExp judge the rest.
 */
#include "screens/result/level_phase.h"

#include <algorithm>
#include <cmath>

#include "data/system_script.h"
#include "messages/level_recieve_message.h"
#include "messages/score_recieve_message.h"
#include "platform/engine/scene.h"

namespace quill {
namespace {

constexpr float kGagePlus = 1.f / 180;
constexpr float kPauseSeconds = 1;
/// A flatter curve than the store's `playerLevelSpan`.
constexpr float kBaseThreshold = 250;
constexpr float kThresholdGrowth = 1.04f;

}  // namespace

LevelPhase::LevelPhase(const Setup& setup, systemScript& store)
    : setup_(setup), store_(store), getExp_(store.getExp + store.amariExp) {
  store.exp += getExp_;
  store.getExp = 0;
  setFill(store.levelAmount);
}

void LevelPhase::drawFirstFrame() const { send(setup_.expObj, &ScoreRecieveMessage::ScoreCalc, getExp_); }

// Whether there is a level-up is decided here, by the sum, and never by where a step of the gauge lands.
void LevelPhase::splitExp() {
  // The filled part counts as experience too. With `nextExp` 260 and a half-full gauge, a gain of
  // 200 makes 330: a level-up with 70 left, which fills 70 / 270.4 = 0.26 of level 2.
  const float total = getExp_ + store_.nextExp * currentLevel_;
  if (total >= store_.nextExp) {
    getExp_ = total - store_.nextExp;
    expFlag_ = State::kFillingToLevelUp;
  } else {
    targetLevel_ = total / store_.nextExp;
    expFlag_ = State::kFillingToTarget;
  }
}

bool LevelPhase::levelGageDrawCalc() {
  if (expFlag_ == State::kFillingToLevelUp) {
    currentLevel_ <= 1 ? fillStep() : levelUp();
    return false;
  }
  if (expFlag_ != State::kFillingToTarget) return false;
  if (currentLevel_ < targetLevel_) {
    fillStep();
    return false;
  }
  // The last step can overshoot, so the exact share is set here.
  setFill(targetLevel_);
  store_.levelAmount = targetLevel_;
  expFlag_ = State::kIdle;
  return true;
}

void LevelPhase::fillStep() {
  setFill(currentLevel_ + kGagePlus);
  tick_.step(store_.platform().audio);
}

void LevelPhase::levelUp() {
  ++store_.level;
  store_.nextExp = kBaseThreshold * std::pow(kThresholdGrowth, float(store_.level));
  send(setup_.levelRoot, &LevelRecieveMessage::ScoreCalc, float(store_.level));
  setup_.effPos->instantiate(setup_.levelUpEff);
  store_.scene().instantiate(setup_.levelUpSE);
  resetTimer_ = 0;
  expFlag_ = State::kPausing;
}

void LevelPhase::gageResetCalc() {
  if (expFlag_ != State::kPausing) return;
  resetTimer_ += kFrameTime;
  if (resetTimer_ <= kPauseSeconds) return;
  // Must come before splitExp, which would otherwise count the full gauge as experience again.
  setFill(0);
  splitExp();
}

void LevelPhase::setFill(float fill) {
  currentLevel_ = fill;
  setup_.levelGage->fillAmount = std::min(fill, 1.f);
}

}  // namespace quill
