#pragma once

#include <array>

#include "platform/math.h"

namespace quill {

enum class Cut {
  kBrilliant,  ///< Kites and triangles around the table.
  kStep,       ///< Long facets in terraces.
  kCabochon,   ///< A polished dome.
  kRough,      ///< Not cut at all.
};

/// Where a stone of two colours has its second one.
enum class Zoning { kNone, kCore, kSides };

/// A gem seen from above. All of it must be visible from its middle.
struct GemOutline {
  struct Corner {
    /// Clockwise from the top.
    float degrees = 0;
    /// From the middle. The first corner without one ends the list.
    float distance = 0;
    /// How far the side to the next corner curves outwards, as a part of its length.
    float bow = 0;
  };

  /// The corners come this many times on the way round.
  int repeats = 1;
  std::array<Corner, 8> corners{};
  /// Below 1, the whole outline is made narrower.
  float width = 1;
};

/// The few numbers that a gem's mesh and colour are made from. Looks live in constant tables, so a renderer
/// may keep what it makes of one under its address.
struct GemLook {
  /// The colour of the stone, and of the light around it.
  Colour tint;
  Cut cut = Cut::kBrilliant;
  GemOutline outline{8, {{{0, 1, 0.1f}}}};
  /// How dark the stone is where no light leaves it: 0 is as pale as ice, 1 nearly black.
  float depth = 0.5f;
  /// 0 to 1: how much it splits light into a rainbow.
  float fire = 0;
  Zoning zoning = Zoning::kNone;
  Colour accent = kWhite;
};

}  // namespace quill
