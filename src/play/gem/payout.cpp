/*
 * Computes scores, popup sizes and zone times from points and merge counts, keeping no state of
 * its own.
 */
#include "play/gem/payout.h"

#include <algorithm>
#include <array>

namespace quill {
namespace {

/// Each merge beyond the zone tier adds this share to the score.
constexpr float kBonusPerMerge = 0.06f;
constexpr float kStepShare = 0.25f;
constexpr float kShortestZone = 12;

struct PopupSize {
  float above;
  float scale;
};
// Must run from large to small, as the first match wins. A score of exactly 10000 gets 1.4.
constexpr std::array<PopupSize, 6> kPopupSizes{
    {{10000, 1.5f}, {5000, 1.4f}, {2000, 1.3f}, {1500, 1.2f}, {1000, 1.1f}, {500, 1}}};

}  // namespace

float burstScore(float points, int mergeCount) {
  if (mergeCount <= kPlainBurstCount) return points;
  // With 100 points, 5 merges score 300 and 14 score 100 * 12 * 1.12 = 1344.
  const auto MergeBonus = float(std::max(0, mergeCount - kZoneBurstCount));
  return points * float(mergeCount - 2) * (1 + kBonusPerMerge * MergeBonus);
}

float rebirthScore(float points, int mergeCount) {
  // A rebirth below 12 merges pays the bare points, without the factor for its count.
  return mergeCount >= kZoneBurstCount ? burstScore(points, mergeCount) : points;
}

// The first step, with none before it, scores 0; the fifth scores the full points.
float mergeStepScore(float points, int stepsBefore) { return points * (kStepShare * float(stepsBefore)); }

std::optional<float> popupScale(float score) {
  for (const PopupSize& size : kPopupSizes) {
    if (score > size.above) return size.scale;
  }
  return std::nullopt;
}

ZoneGrant colourZoneGrant(int mergeCount) {
  // 17 merges give a zone of 14 seconds and 4.5 on the clock.
  const float extra = 0.4f * float(mergeCount - kZoneBurstCount);
  return {.zoneTime = kShortestZone + extra, .clockBonus = 2.5f + extra};
}

ZoneGrant diamondZoneGrant(int mergeCount) {
  // 5 merges give 17 seconds and 7 on the clock.
  const auto extra = float(mergeCount - kPlainBurstCount);
  return {.zoneTime = kShortestZone + 2.5f * extra, .clockBonus = 3 + 2 * extra};
}

}  // namespace quill
