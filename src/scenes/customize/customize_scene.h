#pragma once

#include "scenes/stage.h"

namespace quill {

/// The jewel case: the line-up with its level-ups, the organize mode, and the way to the gem box.
void buildCustomize(const Stage& stage);

}  // namespace quill
