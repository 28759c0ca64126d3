#pragma once

#include <array>

#include "collection/gem_box/tiers.h"
#include "platform/math.h"

namespace quill {

/// Ice, jade, violet and gold: the reveal, the card and the odds all mark a tier by this.
constexpr Colour tierColour(int tier) {
  constexpr std::array<Colour, kTierCount> kColours{rgb(0x6cb8ff), rgb(0x46f0a0), rgb(0xd668ff),
                                                    rgb(0xffc648)};
  return kColours.at(std::size_t(tier - 1));
}

inline constexpr std::array<Colour, 7> kTierRainbow{
    rgb(0xff4d5e), rgb(0xff9a3c), rgb(0xffe14d), rgb(0x4be07a), rgb(0x45d6f0), rgb(0x4a7dff), rgb(0xb866ff)};

}  // namespace quill
