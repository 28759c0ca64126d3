/*
 * Measures how far the visible pixels of a bitmap reach in eight directions and from its middle,
 * in one pass over its rows.
 */
#include "host/render/hull.h"

#include <algorithm>

namespace quill {

Hull Hull::around(const Bitmap& bitmap, int faintest) {
  const Vec2 size(bitmap.width, bitmap.height);
  Hull hull;
  // These start beyond what a pixel can give, so the first visible one replaces them. A bitmap
  // with none keeps them, with `nearest` above `farthest`.
  hull.reach.fill(-1);
  hull.nearest = 1;
  hull.farthest = 0;
  // The texture filter spreads a pixel as far as the middles of the pixels around it.
  const float spread = glm::length(1.f / size);
  const auto include = [&](int x, int y) {
    const Vec2 middle = Vec2(x, y) + 0.5f - size / 2.f;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      hull.reach[i] = std::max(hull.reach[i], glm::dot((middle + kDirections[i]) / size, kDirections[i]));
    }
  };
  const auto faint = [&](int x, int y) {
    const Pixel pixel = bitmap.at(x, y);
    return std::max({pixel.r, pixel.g, pixel.b, pixel.a}) < faintest;
  };
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0;
    int right = bitmap.width - 1;
    while (left <= right && faint(left, y)) ++left;
    // A row without a visible pixel adds nothing. Past this line `left` is visible, which stops
    // the search from the right.
    if (left > right) continue;
    while (faint(right, y)) --right;
    // A dot product is greatest at one end of a row, so the pixels between cannot reach farther.
    include(left, y);
    include(right, y);
    for (int x = left; x <= right; ++x) {
      if (faint(x, y)) continue;
      const float distance = glm::length((Vec2(x, y) + 0.5f) / size - 0.5f);
      hull.nearest = std::min(hull.nearest, distance - spread);
      hull.farthest = std::max(hull.farthest, distance + spread);
    }
  }
  return hull;
}

}  // namespace quill
