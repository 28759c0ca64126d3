#pragma once

#include <array>
#include <cstddef>

namespace quill {

/// Missions a day. They are done in order.
inline constexpr int kDailyMissionCount = 3;
/// Stands in `missionFlag` when the day's missions are all done.
inline constexpr int kAllMissionsDone = 99;
inline constexpr int kMissionRewardCoins = 500;

/// What happens in play that a mission can count.
enum class MissionEvent {
  kMergeStep,
  kPlayerExp,
  kCoinCollected,
  kDiamondMade,
  kStoneBroken,
  kZoneStarted,
  /// Outside zone mode only.
  kBurst,
  kItemUsed,
  kDiamondsMerged,
};

enum class ColourFamily { kAny, kRed, kYellow, kGreen, kBlue, kPurple, kPink };

/// Some gems belong to no family but `kAny`, and the two-coloured ametrine (207) to two.
constexpr bool inColourFamily(int gemId, ColourFamily family) {
  const auto oneOf = [gemId](auto... ids) { return ((gemId == ids) || ...); };
  switch (family) {
    case ColourFamily::kAny: return true;
    case ColourFamily::kRed: return oneOf(0, 8, 203);
    case ColourFamily::kYellow: return oneOf(1, 202, 204, 207);
    case ColourFamily::kGreen: return oneOf(2, 7, 10, 209);
    case ColourFamily::kBlue: return oneOf(3, 4, 9, 15, 206, 208);
    case ColourFamily::kPurple: return oneOf(5, 205, 207);
    case ColourFamily::kPink: return oneOf(6, 12, 14);
  }
  return false;
}

struct Mission {
  MissionEvent counts;
  int target;
  /// For `kMergeStep`: the gems whose steps count.
  ColourFamily family = ColourFamily::kAny;
  /// For `kBurst`: the merge count from which a burst counts.
  int minMergeCount = 0;
};

inline constexpr int kMissionKindCount = 34;

/// Indexed by mission kind, which the save file holds: rows keep their places.
inline constexpr std::array<Mission, kMissionKindCount> kMissions{{
    {MissionEvent::kMergeStep, 800},
    {MissionEvent::kMergeStep, 1000},
    {MissionEvent::kMergeStep, 1200},
    {MissionEvent::kMergeStep, 1500},
    {MissionEvent::kMergeStep, 200, ColourFamily::kRed},
    {MissionEvent::kMergeStep, 200, ColourFamily::kYellow},
    {MissionEvent::kMergeStep, 200, ColourFamily::kGreen},
    {MissionEvent::kMergeStep, 200, ColourFamily::kBlue},
    {MissionEvent::kMergeStep, 200, ColourFamily::kPurple},
    {MissionEvent::kMergeStep, 200, ColourFamily::kPink},
    {MissionEvent::kPlayerExp, 2000},
    {MissionEvent::kPlayerExp, 3000},
    {MissionEvent::kPlayerExp, 4000},
    {MissionEvent::kCoinCollected, 600},
    {MissionEvent::kCoinCollected, 850},
    {MissionEvent::kCoinCollected, 1000},
    {MissionEvent::kDiamondMade, 10},
    {MissionEvent::kDiamondMade, 15},
    {MissionEvent::kDiamondMade, 20},
    {MissionEvent::kStoneBroken, 20},
    {MissionEvent::kStoneBroken, 25},
    {MissionEvent::kStoneBroken, 30},
    {MissionEvent::kZoneStarted, 10},
    {MissionEvent::kZoneStarted, 15},
    {MissionEvent::kZoneStarted, 20},
    {MissionEvent::kBurst, 1, ColourFamily::kAny, 20},
    {MissionEvent::kBurst, 1, ColourFamily::kAny, 22},
    {MissionEvent::kBurst, 1, ColourFamily::kAny, 24},
    {MissionEvent::kItemUsed, 10},
    {MissionEvent::kItemUsed, 15},
    {MissionEvent::kItemUsed, 20},
    {MissionEvent::kDiamondsMerged, 5},
    {MissionEvent::kDiamondsMerged, 7},
    {MissionEvent::kDiamondsMerged, 9},
}};

/// Null for `kAllMissionsDone` and any other number that is no kind.
constexpr const Mission* findMission(int kind) {
  return kind >= 0 && kind < kMissionKindCount ? &kMissions[std::size_t(kind)] : nullptr;
}

}  // namespace quill
