#pragma once

#include "data/gem_ids.h"
#include "platform/math.h"

namespace quill {

/// In the order of `kGems`.
inline constexpr std::array<Vec3, kGemCount> kGaugeColours{{
    {0.698f, 0.294f, 0.294f},  // 0
    {0.772f, 0.65f, 0.294f},   // 1
    {0.223f, 0.564f, 0.352f},  // 2
    {0.439f, 0.623f, 0.721f},  // 3
    {0.196f, 0.388f, 0.756f},  // 4
    {0.447f, 0.274f, 0.654f},  // 5
    {0.749f, 0.349f, 0.639f},  // 6
    {0.501f, 0.729f, 0.082f},  // 7
    {1, 0.313f, 0.2f},         // 8
    {0.313f, 0.376f, 0.933f},  // 9
    {0.423f, 0.847f, 0.662f},  // 10
    {0.768f, 0.862f, 0.831f},  // 11
    {1, 0.564f, 0.627f},       // 12
    {0.576f, 0.262f, 0.196f},  // 13
    {0.988f, 0.705f, 0.733f},  // 14
    {0.317f, 0.611f, 0.831f},  // 15
    {0.611f, 0.654f, 0.764f},  // 16
    {0.619f, 0.619f, 0.619f},  // 100
    {0.733f, 0.76f, 0.788f},   // 101
    {0.45f, 0.494f, 0.572f},   // 200
    {0.447f, 0.372f, 0.372f},  // 201
    {0.67f, 0.403f, 0.29f},    // 202
    {0.713f, 0.384f, 0.407f},  // 203
    {0.713f, 0.498f, 0.388f},  // 204
    {0.654f, 0.341f, 0.635f},  // 205
    {0.227f, 0.419f, 0.615f},  // 206
    {0.541f, 0.254f, 0.572f},  // 207
    {0.219f, 0.317f, 0.623f},  // 208
    {0.247f, 0.568f, 0.631f},  // 209
}};

/// The colour of a gem's experience gauge. Throws when `gemId` is no gem id.
inline Colour gaugeColour(int gemId) { return {kGaugeColours.at(std::size_t(gemIndex(gemId))), 1}; }

}  // namespace quill
