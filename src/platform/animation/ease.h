#pragma once

namespace quill {

enum class Ease {
  kLinear,
  kIn,
  kOut,
  kInOut,
  /// Overshoots a little and settles.
  kOutBack,
  /// Draws back a little before it goes.
  kInBack,
  /// Overshoots and rings.
  kOutElastic,
  /// Goes to the end value and returns: fast out, slow back.
  kPulse,
  /// Goes to the end value and returns, smoothly. Loops without a seam.
  kWave,
};

/// How far along its way a value is when `t` (0 to 1) of its time has passed.
float eased(Ease ease, float t);

}  // namespace quill
