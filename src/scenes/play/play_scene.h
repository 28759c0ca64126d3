#pragma once

#include "scenes/stage.h"

namespace quill {

/// Builds the play root: the screen with its read-outs and panels, the clocks, the coins and the field.
void buildPlay(const Stage& stage);

}  // namespace quill
