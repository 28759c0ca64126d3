/*
 * Runs the clock down frame by frame, sounds the cue near the end and reports time-up to the field
 * and the play screen. `onUpdate` counts first and then looks at the new time, so the frame that
 * reaches zero also ends the game. `countFlag_` keeps that from repeating while the time stays at
 * zero.
 */
#include "play/clock/time_script.h"

#include <algorithm>

#include "data/system_script.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "play/field/tum_script.h"
#include "play/screen/ui_script.h"

namespace quill {
namespace {

/// The clock's speed in zone mode.
constexpr float kZoneNum = 0.2f;
constexpr float kCountdownUntil = 1;
constexpr float kCueInterval = 1;

}  // namespace

void timeScript::onEnable() {
  field_ = setup_.Main->get<tumScript>();
  screen_ = setup_.gameUI->get<UIScript>();
  startFlag = countFlag_ = debugFlag_ = false;
  nowTime = kGameSeconds;
  resetTimerCalc();
}

void timeScript::onUpdate() {
  const float elapsed = field_->feeverFlag ? kFrameTime * kZoneNum : kFrameTime;
  countDown(elapsed);
  if (nowTime >= kCountdownUntil && nowTime <= kCountdownFrom && field_->isTap()) {
    cue(elapsed);
  } else if (nowTime <= 0 && !countFlag_) {
    timeUp();
  }
}

void timeScript::resetTimerCalc() {
  nowTime = std::max(nowTime, 0.f);
  setup_.face.show(nowTime);
}

void timeScript::extraCalc() {
  // `nowTime` is left alone, so it has to be above zero by the next update, or the game ends again
  // at once.
  countFlag_ = false;
  startFlag = true;
}

void timeScript::countDown(float elapsed) {
  // The effect follows the same condition as the count, so it goes off in the frame in which the
  // clock stops.
  const bool busy = field_->isTap() || field_->isTap2() || screen_->shakeFlag();
  const bool runs = startFlag && busy && !debugFlag_;
  setup_.timeEff->setActive(runs);
  if (!runs) return;
  nowTime -= elapsed;
  resetTimerCalc();
}

void timeScript::cue(float elapsed) {
  // Adds up clock time, not real time, so in zone mode the cues come five times further apart.
  cdTimer_ += elapsed;
  if (cdTimer_ < kCueInterval) return;
  cdTimer_ = 0;
  scene().instantiate(setup_.cdSE);
  setup_.gameUI->get<Animator>().setTrigger("countDown");
}

void timeScript::timeUp() {
  resetTimerCalc();
  scene().instantiate(setup_.endSE);
  send(setup_.Main, &MainRecieveMessage::endCalc);
  startFlag = false;
  countFlag_ = true;
  const bool extraTimeUsed = setup_.sysObj->get<systemScript>().movieRewardFlag;
  setup_.gameUI->get<Animator>().setTrigger(extraTimeUsed ? "endB" : "end");
}

}  // namespace quill
