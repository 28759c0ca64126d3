#pragma once

#include "platform/math.h"

namespace quill {

/// The light behind a gem in the information panel. Throws when `gemId` is no gem id.
Colour glowColour(int gemId);

}  // namespace quill
