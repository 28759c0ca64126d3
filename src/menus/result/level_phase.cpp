/*
 * Runs the gauge as a state machine, one step a frame. `splitExp` chooses between filling to the
 * top and filling to a target. A full gauge passes through `levelUp` and a pause to
 * `gageResetCalc`, which splits the leftover again, so a gain of several levels repeats the loop
 * until a pour no longer fills the gauge.
 */
#include "menus/result/level_phase.h"

#include <algorithm>

#include "data/experience.h"
#include "data/system_script.h"
#include "messages/level_recieve_message.h"
#include "messages/score_recieve_message.h"
#include "platform/engine/scene.h"

namespace quill {
namespace {

constexpr float kGagePlus = 1.f / 180;
constexpr float kPauseSeconds = 1;

}  // namespace

LevelPhase::LevelPhase(const Setup& setup, systemScript& store)
    : setup_(setup),
      store_(store),
      getExp_(store.lastGame.exp),
      level_(store.lastGame.level),
      nextExp_(store.lastGame.nextExp) {
  setFill(store.lastGame.levelAmount);
}

void LevelPhase::drawFirstFrame() const { send(setup_.expObj, &ScoreRecieveMessage::ScoreCalc, getExp_); }

void LevelPhase::splitExp() {
  const Pour pour = pourPlayerExp(getExp_, currentLevel_, nextExp_);
  if (pour.full) {
    getExp_ = pour.leftover;
    expFlag_ = State::kFillingToLevelUp;
  } else {
    targetLevel_ = pour.fill;
    expFlag_ = State::kFillingToTarget;
  }
}

bool LevelPhase::levelGageDrawCalc() {
  if (expFlag_ == State::kFillingToLevelUp) {
    // The fill may run one step beyond 1 before the level rises; `setFill` keeps the raw value and
    // clips only what is drawn.
    currentLevel_ <= 1 ? fillStep() : levelUp();
    return false;
  }
  if (expFlag_ != State::kFillingToTarget) return false;
  if (currentLevel_ < targetLevel_) {
    fillStep();
    return false;
  }
  // Takes back the overshoot of the last step. A target no higher than the present fill comes here
  // at the first call, so the next phase still gets its start.
  setFill(targetLevel_);
  expFlag_ = State::kIdle;
  return true;
}

void LevelPhase::fillStep() {
  setFill(currentLevel_ + kGagePlus);
  tick_.step(store_.platform().audio);
}

void LevelPhase::levelUp() {
  ++level_;
  nextExp_ = resultLevelSpan(level_);
  send(setup_.levelRoot, &LevelRecieveMessage::ScoreCalc, float(level_));
  setup_.effPos->instantiate(setup_.levelUpEff);
  store_.scene().instantiate(setup_.levelUpSE);
  resetTimer_ = 0;
  expFlag_ = State::kPausing;
}

void LevelPhase::gageResetCalc() {
  if (expFlag_ != State::kPausing) return;
  resetTimer_ += kFrameTime;
  if (resetTimer_ <= kPauseSeconds) return;
  // Must come before `splitExp`, which pours on top of the current fill.
  setFill(0);
  splitExp();
}

void LevelPhase::setFill(float fill) {
  currentLevel_ = fill;
  setup_.levelGage->fillAmount = std::min(fill, 1.f);
}

}  // namespace quill
