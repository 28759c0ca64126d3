#pragma once

#include <array>

#include "platform/animation/clip.h"
#include "scenes/gem_box/treasure_box.h"

namespace quill {

/// Seconds from the tap. The sounds Grade1 to Grade4 are written to the same times.
inline constexpr std::array<float, 4> kKnockTimes{1.5f, 2.7f, 3.9f, 5.1f};
inline constexpr float kLidTime = 6;

/// How high the box of a tier hovers by the time its lid opens.
constexpr float hoverHeight(int tier) { return tier >= 4 ? 170 : (tier == 3 ? 110 : 0); }

/// The shut box, breathing.
Clip idleClip(const TreasureBox& box);
/// The box of the first tier rattles, the second hops, the third takes to the air and the fourth spins there.
Clip openingClip(const TreasureBox& box, int tier);

}  // namespace quill
