#pragma once

#include "platform/graphics/gem_look.h"

namespace quill::kit {

/// The look of a gem (0 to 16, 100, 101, 200 to 209) or of the raw stone (300); null for any other id. No two
/// share an outline, so that they can be told apart without their colours.
const GemLook* gemLook(int id);

}  // namespace quill::kit
