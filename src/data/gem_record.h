#pragma once

#include "data/checked_array.h"

namespace quill {

inline constexpr int kMaxGemLevel = 99;
inline constexpr int kMaxSkillRank = 10;
/// What each skill rank adds to a gem's `magnification`, and where the last one, worth two, takes it.
inline constexpr float kBonusPerRank = 0.1f;
inline constexpr float kTopRankBonus = 2;
/// A gem stops at every tenth level until the player pays to break that cap.
inline constexpr int kLevelsPerCap = 10;
inline constexpr int kCapCount = 9;

/// 10, 20, ..., 90.
constexpr bool isCapLevel(int level) {
  return level >= kLevelsPerCap && level <= kCapCount * kLevelsPerCap && level % kLevelsPerCap == 0;
}

/// What the player has made of one gem.
struct Gems_s {
  /// 1 when the player owns the gem.
  int Enable = 0;
  int GemLevel = 0;
  int skill = 0;
  int skillRank = 0;
  float baseScore = 0;
  /// The rank bonus: what the skill rank multiplies the score by.
  float magnification = 0;
  /// The line-up slot that holds the gem, or `kNoSlot`.
  int position = 0;
  /// From `kGems`; never saved.
  int grade = 0;
  /// 0 while the gem is marked as new, 1 once the player has looked at it.
  int newFlag = 0;
  /// The experience total at which the current level began.
  int exp = 0;
  /// The base of the gem's experience curve.
  int baseExp = 0;
  /// The experience total at which the next level is reached.
  float nextExp = 0;
  /// The experience that the current level spans.
  float relExp = 0;
  /// Experience earned in play and not yet turned into levels.
  int getExp = 0;
  /// The fill of the experience gauge, 0 to 1.
  float amount = 0;
  /// The gem stands at a cap and earns nothing.
  bool capFlag = false;
  /// Whether the cap at level 10, 20, ..., 90 has been reached. Each stops the gem only once.
  CheckedArray<bool, kCapCount> cap;

  /// The gem's own share of a level-up, earned or paid for. The store's `nextExpCalc` has to follow.
  void raiseLevel();
  /// Stops the gem if it stands at a cap that it has not reached before, and says whether it did.
  bool stopAtNewCap();

  bool operator==(const Gems_s&) const = default;
};

}  // namespace quill
