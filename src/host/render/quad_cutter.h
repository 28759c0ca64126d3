#pragma once

#include <array>
#include <vector>

#include "host/render/hull.h"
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

  static constexpr std::size_t kMostCorners = 8;

  static Patch rectangle(const Rect& area, const Rect& uv);

  std::array<Corner, kMostCorners> corners;
  std::size_t count = 0;
};

/// How far the corners of a nine-sliced quad shrink to find room: 1 for not at all.
float borderScale(const QuadShape& quad);

/// Of a nine-slice with a full fill, the patch that is stretched both ways.
constexpr std::size_t kMiddlePatch = 4;

/// Replaces `patches` by what the quad's border and fill make of a picture of `pictureSize`: a nine-slice row
/// by row, each from left to right.
void cutQuad(const QuadShape& quad, Vec2 pictureSize, std::vector<Patch>& patches);

/// The rectangle around what lies within `hull`, widened by `margin` of the picture, of a picture stretched
/// over `size`.
Patch cropQuad(Vec2 size, const Hull& hull, float margin);

/// Replaces `patches` by what lies within `hull`, widened by `margin` of the picture, of a picture stretched
/// over `size`. Of a ring, that leaves out the middle.
void trimQuad(Vec2 size, const Hull& hull, float margin, std::vector<Patch>& patches);

}  // namespace quill
