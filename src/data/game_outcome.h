#pragma once

#include <optional>

#include "data/checked_array.h"
#include "data/gem_ids.h"
#include "data/gem_record.h"
#include "data/missions.h"

namespace quill {

/// What the score item adds to a game's score.
inline constexpr float kItemBonusShare = 0.15f;

/// What the last game earned, and the player and the line-up as it found them. The store credits a game all
/// at once when it ends; the level-up panel and the result screen then count up from here to what the store
/// holds.
struct GameOutcome {
  /// The game's score, what the player's level and the score item add to it, and the sum.
  float baseScore = 0;
  float levelBonus = 0;
  float itemBonus = 0;
  float finalScore = 0;
  /// The player experience poured into the gauge, and the coins picked up.
  float exp = 0;
  int coins = 0;
  /// The current mission and its progress at the end of the game, and the slot of the day that it cleared.
  int missionFlag = 0;
  int missionNum = 0;
  std::optional<int> missionCleared;

  float highScore = 0;
  int level = 0;
  float levelAmount = 0;
  float nextExp = 0;
  int QuillCoins = 0;
  /// By line-up slot.
  CheckedArray<Gems_s, kSlotCount> gems;

  /// The coins and the mission's reward.
  int coinsEarned() const { return coins + (missionCleared ? kMissionRewardCoins : 0); }

  /// The final score, if it beat the best.
  std::optional<int> newRecord() const {
    if (finalScore <= highScore) return std::nullopt;
    return static_cast<int>(finalScore);
  }
};

}  // namespace quill
