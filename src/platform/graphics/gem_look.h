#pragma once

#include "platform/math.h"

namespace quill {

/// The few numbers that a gem's mesh and colour are made from. Looks live in constant tables, so a renderer
/// may keep what it makes of one under its address.
struct GemLook {
  /// The colour of the stone, and of the light around it.
  Colour tint;
};

}  // namespace quill
