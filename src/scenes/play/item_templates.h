#pragma once

#include "platform/engine/template.h"

namespace quill {

/// The gem that a broken raw stone releases, to be sent `ItemCalc`. It removes itself, at the latest when the
/// game ends.
Template flyingItemTemplate();
/// The effects on the item slot, in canvas units: an item arrives, and it is used.
Template itemArrivalTemplate();
Template itemUseTemplate();

}  // namespace quill
