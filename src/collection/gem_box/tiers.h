#pragma once

#include <array>
#include <span>

#include "data/gem_ids.h"
#include "data/prices.h"

namespace quill {

/// A box first rolls a tier, then picks evenly among the gems of that grade.
struct Tier {
  /// The rolls above the last tier's, up to this one, land here.
  int highestRoll;
  std::span<const int> gems;
};

namespace tier_lists {
inline constexpr std::array kFirst{0, 1, 2, 3, 4, 5, 6, 11};
inline constexpr std::array kSecond{200, 201, 202, 7, 9, 10, 13, 14};
inline constexpr std::array kThird{100, 15, 16, 204, 205, 206, 208, 209};
inline constexpr std::array kFourth{8, 101, 203, 207, 12};
}  // namespace tier_lists

inline constexpr int kHighestRoll = 1000;
inline constexpr int kTierCount = kMaxGrade;
inline constexpr std::array<Tier, kTierCount> kTiers{{
    {399, tier_lists::kFirst},
    {699, tier_lists::kSecond},
    {899, tier_lists::kThird},
    {kHighestRoll, tier_lists::kFourth},
}};

/// Tiers are numbered from 1, like the stars.
constexpr const Tier& tierNumbered(int number) { return kTiers.at(std::size_t(number - 1)); }

constexpr int tierOfRoll(int roll) {
  int number = 1;
  while (roll > tierNumbered(number).highestRoll) ++number;
  return number;
}

/// From 0 to 1.
constexpr double tierChance(int number) {
  const int lowestRoll = number == 1 ? 0 : tierNumbered(number - 1).highestRoll + 1;
  return double(tierNumbered(number).highestRoll - lowestRoll + 1) / (kHighestRoll + 1);
}

}  // namespace quill
