#pragma once

#include "data/checked_array.h"
#include "data/gem_ids.h"
#include "platform/math.h"

/// Where the customize screen puts things, each in its own parent's units.
namespace quill::customize {

// clang-format off
inline constexpr CheckedArray<Vec2, kSlotCount> kSlotButtonPlaces{{{
    {-252, 727}, {-86, 727}, {80, 727}, {246, 727},
    {-166, 562}, {0, 562}, {166, 562},
    {-272, 337}, {-54, 337}, {112, 337}, {278, 337}}}};

inline constexpr CheckedArray<Vec2, kSlotCount> kGemPanelPlaces{{{
    {-375, 508}, {-125, 508}, {125, 508}, {375, 508},
    {-250, 162}, {0, 162}, {250, 162},
    {-375, -182}, {-125, -182}, {125, -182}, {375, -182}}}};
// clang-format on

inline constexpr int kListColumns = 4;
inline constexpr Vec2 kFirstCellPlace{160, -170};
inline constexpr Vec2 kCellPitch{210, 250};

/// The list fills row by row, from index 0.
constexpr Vec2 cellPlace(int index) {
  const int row = index / kListColumns;
  return {kFirstCellPlace.x + kCellPitch.x * float(index % kListColumns),
          kFirstCellPlace.y - kCellPitch.y * float(row)};
}

}  // namespace quill::customize
