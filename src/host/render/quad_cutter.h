#pragma once

#include <array>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace quill {

/// A convex piece of a quad.
struct Patch {
  struct Corner {
    /// In the shape's units.
    Vec2 position;
    /// 0 to 1 across the picture.
    Vec2 uv;
  };

  /// A rectangle that has been cut twice has at most this many corners.
  static constexpr std::size_t kMostCorners = 6;

  static Patch rectangle(const Rect& area, const Rect& uv);

  std::array<Corner, kMostCorners> corners;
  std::size_t count = 0;
};

/// How far the corners of a nine-sliced quad shrink to find room: 1 for not at all.
float borderScale(const QuadShape& quad);

/// Replaces `patches` by what the quad's border and fill make of a picture of `pictureSize`.
void cutQuad(const QuadShape& quad, Vec2 pictureSize, std::vector<Patch>& patches);

}  // namespace quill
