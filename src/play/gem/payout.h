#pragma once

#include <optional>

namespace quill {

/// The merge counts from which a gem bursts by itself, fires its skill, is reborn as a diamond and starts
/// zone mode.
inline constexpr int kPlainBurstCount = 3;
inline constexpr int kSkillBurstCount = 5;
inline constexpr int kRebirthBurstCount = 7;
inline constexpr int kZoneBurstCount = 12;

enum class BurstTier { kPlain, kSkill, kRebirth, kZone };

constexpr BurstTier burstTier(int mergeCount) {
  if (mergeCount >= kZoneBurstCount) return BurstTier::kZone;
  if (mergeCount >= kRebirthBurstCount) return BurstTier::kRebirth;
  return mergeCount >= kSkillBurstCount ? BurstTier::kSkill : BurstTier::kPlain;
}

/// The scores of a gem that is worth `points` (its base score times its rank bonus).
float burstScore(float points, int mergeCount);
float rebirthScore(float points, int mergeCount);
float mergeStepScore(float points, int stepsBefore);

/// How large the popup of a score is. Small scores keep the size of the template.
std::optional<float> popupScale(float score);

/// What a burst that starts zone mode gives, in seconds.
struct ZoneGrant {
  float zoneTime;
  float clockBonus;
};
ZoneGrant colourZoneGrant(int mergeCount);
ZoneGrant diamondZoneGrant(int mergeCount);

/// How many coins a burst throws.
struct CoinClass {
  int least;
  int most;
};
inline constexpr CoinClass kOneCoin{1, 1};
inline constexpr CoinClass kFewCoins{2, 3};
inline constexpr CoinClass kSomeCoins{3, 6};
inline constexpr CoinClass kManyCoins{5, 8};
inline constexpr CoinClass kHeapOfCoins{8, 10};
inline constexpr CoinClass kJackpot{20, 20};

}  // namespace quill
