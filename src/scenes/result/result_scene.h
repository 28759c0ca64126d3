/*
 * Gives other scenes the one call that builds the result screen.
 */
#pragma once

#include "scenes/stage.h"

namespace quill {

void buildResult(const Stage& stage);

}  // namespace quill
