/*
 * Builds the shared movements as clips. The looping ones are handed to playOnEnable at once,
 * slideIn and popIn add to a clip that the caller owns, and arrive and leave return a whole clip
 * for the caller's animator. Places and sizes are read while the clip is built, so an object must
 * already stand where it is to end up.
 */
#include "scenes/kit/motion.h"

#include <cmath>

namespace quill::kit {

void spin(GameObject& object, float secondsPerTurn) {
  const Span turn{0, std::abs(secondsPerTurn), Ease::kLinear};
  playOnEnable(object, Clip().turn(object, 0, std::copysign(360.f, secondsPerTurn), turn).loop());
}

void pulse(GameObject& object, Pulse pulse) {
  playOnEnable(object, Clip().scale(object, 1, pulse.peakScale, {0, pulse.period, Ease::kWave}).loop());
}

void bob(GameObject& object, Bob bob) {
  const Vec2 rest = object.position;
  playOnEnable(object,
               Clip().move(object, rest, rest + Vec2(0, bob.height), {0, bob.period, Ease::kWave}).loop());
}

void blink(GameObject& object, Blink blink) {
  playOnEnable(object, Clip().fade(object, 1, blink.lowestAlpha, {0, blink.period, Ease::kWave}).loop());
}

void sway(GameObject& object, Sway sway) {
  // The two angles are a quarter round apart, so the gem rolls instead of rocking. With 16 degrees
  // it goes from x 8, y 0 to x 0, y 16 in a quarter of the period.
  const auto tilt = [&object, degrees = sway.degrees](float phase) {
    object.rotation.x = degrees / 2 * std::cos(phase);
    object.rotation.y = degrees * std::sin(phase);
  };
  playOnEnable(object, Clip().tween(0, 2 * kPi, {0, sway.period, Ease::kLinear}, tilt).loop());
}

Clip& slideIn(Clip& clip, GameObject& object, Vec2 offset, float time) {
  const Vec2 rest = object.position;
  return clip.fade(object, 0, 1, {time, time + 0.25f})
      .move(object, rest + offset, rest, {time, time + 0.35f});
}

Clip& popIn(Clip& clip, GameObject& object, float time) {
  const float size = object.scale.x;
  return clip.fade(object, 0, 1, {time, time + 0.15f})
      .scale(object, size * 0.5f, size, {time, time + 0.35f, Ease::kOutBack});
}

Clip arrive(GameObject& page, const std::vector<Ref<GameObject>>& parts, float alpha) {
  Clip clip = Clip().fade(page, alpha, 1, {0, 0.3f}).scale(page, 0.97f, 1, {0, 0.35f});
  float time = 0;
  // The time is raised before it is used: the first part starts at 0.05 seconds, the second at
  // 0.1.
  for (const auto& part : parts) slideIn(clip, *part, {0, -50}, time += 0.05f);
  return clip;
}

Clip leave(GameObject& page) {
  const Span span{0, kLeaveTime, Ease::kInOut};
  return Clip().fade(page, 1, 0, span).scale(page, 1, 1.04f, span).blockingTaps();
}

}  // namespace quill::kit
