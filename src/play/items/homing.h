#pragma once

#include "platform/engine/component.h"

namespace quill {

/// Items and coins start to home in this many seconds after they have set off.
inline constexpr float kHomingDelay = 0.1f;

/// How far they move in one frame, `t` seconds into the flight.
constexpr float homingStep(float t, float speed) { return 3 * (t * t) * speed * kFrameTime * 5; }

}  // namespace quill
