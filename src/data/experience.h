#pragma once

#include "data/gem_record.h"

namespace quill {

/// The experience that a player of `level` needs for the next one.
float playerLevelSpan(int level);

/// What the player level adds to `score`.
float levelBonusOf(int level, float score);

/// The experience that the gem's current level, 1 or more, spans, before it is rounded down.
float gemLevelSpan(const Gems_s& gem);

/// Moves the gem's threshold on by the span of the level that it has just reached.
void raiseGemThreshold(Gems_s& gem);

/// Where experience poured into a gauge comes to: either the gauge fills up, and `leftover` goes on into the
/// next level, or it comes to rest at `fill`.
struct Pour {
  bool full = false;
  float fill = 0;
  float leftover = 0;
};

/// The player's gauge on the result screen, which spans `span`.
Pour pourPlayerExp(float exp, float fill, float span);
/// What the player's gauge on the result screen spans at `level`. A flatter curve than `playerLevelSpan`.
float resultLevelSpan(int level);

/// A gem's gauge, which counts whole points of its level's span.
Pour pourGemExp(const Gems_s& gem, float exp, float fill);
/// A full gauge takes the gem up a level, short of the highest. A new cap or the highest level drops the
/// rest.
void levelUpGem(Gems_s& gem, float leftover);
/// The gauge has come to rest at `fill`, and what is left joins the gem's experience.
void restGem(Gems_s& gem, float fill, float leftover);
/// All the experience that the gem has earned, turned into levels at once, as the level-up panel does.
void settleGemExp(Gems_s& gem);

}  // namespace quill
