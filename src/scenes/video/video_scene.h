#pragma once

#include "scenes/stage.h"

namespace quill {

/// The screen above all others on which the built-in rewarded video plays.
void buildVideo(const Stage& stage);

}  // namespace quill
