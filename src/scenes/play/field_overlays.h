#pragma once

#include "platform/animation/animator.h"

namespace quill {

/// What the play screen lays over the field during play, each on a layer of its animator: "countDown",
/// "blackImgStart" (the dim behind raised gems), "dark" (black mode) and "zoneStart". `field` and `clock` are
/// the objects that will carry the `tumScript` and the `timeScript`.
void buildFieldOverlays(GameObject& page, Animator& animator, GameObject& field, GameObject& clock,
                        GameObject& clockView);

}  // namespace quill
