#pragma once

#include "data/gem_record.h"

namespace quill {

/// The experience that a player of `level` needs for the next one.
float playerLevelSpan(int level);

/// What the player level adds to `score`.
float levelBonusOf(int level, float score);

/// The experience that the gem's current level, 1 or more, spans, before it is rounded down.
float gemLevelSpan(const Gems_s& gem);

}  // namespace quill
