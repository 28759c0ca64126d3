/*
 * Runs a shake as a timed push. start only marks it and plays the sound; step holds the pushing
 * force until the timer has passed the limit, then calls stop, which restores the resting force.
 */
#include "play/screen/shake.h"

#include "platform/engine/scene.h"
#include "platform/physics/point_effector.h"

namespace quill {
namespace {

constexpr float kShakeSeconds = 0.1f;

}  // namespace

void Shake::start() {
  if (underWay_) return;
  setup_.shakeRoot->scene().instantiate(setup_.shuffleSE);
  underWay_ = true;
}

void Shake::step() {
  if (!underWay_) return;
  setup_.grav->get<PointEffector>().forceMagnitude = kPushingForce;
  shakeTimer_ += kFrameTime;
  if (shakeTimer_ <= kShakeSeconds) return;
  setup_.shakeRoot->instantiate(setup_.buttonEff);
  stop();
}

void Shake::stop() {
  setup_.grav->get<PointEffector>().forceMagnitude = kRestingForce;
  underWay_ = false;
  shakeTimer_ = 0;
}

}  // namespace quill
