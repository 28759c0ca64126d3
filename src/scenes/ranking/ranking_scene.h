#pragma once

#include "scenes/stage.h"

namespace quill {

/// The screen on which the title shows the ranking.
void buildRanking(const Stage& stage);

}  // namespace quill
