#pragma once

// The movements that all screens share.

#include <vector>

#include "platform/animation/animator.h"

namespace quill::kit {

/// How long a screen takes to leave: the time for the event that switches to the next.
inline constexpr float kLeaveTime = 0.3f;
/// A screen that hands over to the next at the end of its own exit leaves this much of itself in view, and
/// the next comes in from there, so that no frame shows the sky alone.
inline constexpr float kHandOverAlpha = 0.4f;

struct Pulse {
  /// Of its own size.
  float peakScale;
  /// Seconds from rest to rest.
  float period;
};

struct Bob {
  /// How far it rises, in its parent's units.
  float height;
  float period;
};

struct Blink {
  float lowestAlpha;
  float period;
};

struct Sway {
  /// The largest tilt about the vertical axis; about the horizontal one it is half that.
  float degrees;
  /// Seconds for a whole round.
  float period;
};

/// Each of these gives `object` an animator that loops for good.
void spin(GameObject& object, float secondsPerTurn);
void pulse(GameObject& object, Pulse pulse);
void bob(GameObject& object, Bob bob);
void blink(GameObject& object, Blink blink);
/// Tilts a gem to and fro so that its facets catch the light.
void sway(GameObject& object, Sway sway);

/// Adds to `clip`: `object` fades in while it slides from `offset` to where it stands now.
Clip& slideIn(Clip& clip, GameObject& object, Vec2 offset, float time);
/// Adds to `clip`: `object` fades in and grows to its size with a bounce.
Clip& popIn(Clip& clip, GameObject& object, float time);

/// A screen's entrance: `page` fades in from `alpha`, and `parts` rise into place one after the other.
Clip arrive(GameObject& page, const std::vector<Ref<GameObject>>& parts = {}, float alpha = 0);
/// A screen's exit, `kLeaveTime` long. It blocks taps.
Clip leave(GameObject& page);

}  // namespace quill::kit
