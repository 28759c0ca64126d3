#pragma once

#include "platform/engine/template.h"

namespace quill {

/// A number that floats up and removes itself, in world units. Its root has the `digitScript`, and may be
/// given any place and scale.
Template scorePopupTemplate();
/// The same for seconds gained, with a `GetTimeScript`.
Template timePopupTemplate();

}  // namespace quill
