#pragma once

#include "data/gem_record.h"

namespace quill {

/// What drawing a gem has done to its record.
struct Prize {
  enum class Kind { kNewGem, kRankUp, kAlreadyAtTopRank };

  Kind kind = Kind::kNewGem;
  /// The rest is the record after the draw.
  int skillRank = 1;
  float gemBaseScore = 0;
  float mag = 0;
};

/// Makes the gem the player's, or raises its skill rank if it already is.
Prize award(Gems_s& gem);

}  // namespace quill
