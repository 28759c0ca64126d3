#pragma once

#include "collection/gem_box/gem_card.h"

namespace quill {

class Animator;

/// The card under the drawn gem, and the mark beside it. Both are switched off.
GemCard addCard(GameObject& parent, Vec2 at, Vec2 newMarkAt);

/// The stars of the tier, which land one by one on the triggers "1" to "4". Switched off.
Animator& addLandingStars(GameObject& parent, Vec2 at, Vec2 gemPlace);

}  // namespace quill
