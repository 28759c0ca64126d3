/*
 * Raises a gem's level and stops it at caps.
 */
#include "data/gem_record.h"

namespace quill {
namespace {

constexpr float kBaseScorePerLevel = 10;

}  // namespace

void Gems_s::raiseLevel() {
  ++GemLevel;
  baseScore += kBaseScorePerLevel;
  exp = int(nextExp);
}

bool Gems_s::stopAtNewCap() {
  if (!isCapLevel(GemLevel)) return false;
  // Level 10 gives index 0 and level 90 index 8.
  bool& reached = cap[GemLevel / kLevelsPerCap - 1];
  if (reached) return false;
  reached = true;
  capFlag = true;
  amount = 0;
  return true;
}

}  // namespace quill
