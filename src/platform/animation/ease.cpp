/*
 * Turns the fraction of time that has passed into the fraction of the way gone, with one formula
 * for each curve.
 */
#include "platform/animation/ease.h"

#include <cmath>

#include "platform/math.h"

namespace quill {

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  constexpr float kPulsePeak = 0.25f;
  const bool returns = ease == Ease::kPulse || ease == Ease::kWave;
  if (t <= 0) return 0;
  if (t >= 1) return returns ? 0 : 1;

  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kIn: return t * t * t;
    case Ease::kOut: return 1 - left * left * left;
    case Ease::kInOut: return t * t * (3 - 2 * t);
    // This is kInBack run backwards: at t = 0.5 that gives 0.25 * (1.35 - 1.7) = -0.0875, so this
    // gives 1.0875.
    case Ease::kOutBack: return 1 - eased(Ease::kInBack, left);
    case Ease::kInBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::kOutElastic: return 1 - left * std::exp2(-6 * t) * std::cos(t * 5 * kPi);
    case Ease::kPulse:
      // Both branches are 1 at the peak: when t is 0.25, left / 0.75 is 1 too.
      return t < kPulsePeak ? eased(Ease::kOut, t / kPulsePeak)
                            : eased(Ease::kInOut, left / (1 - kPulsePeak));
    case Ease::kWave: return (1 - std::cos(t * 2 * kPi)) / 2;
  }
  return t;
}

}  // namespace quill
