#include "host/render/hull.h"

#include <algorithm>

namespace quill {

Hull Hull::around(const Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Hull hull;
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
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0;
    int right = bitmap.width - 1;
    while (left <= right && bitmap.at(left, y).a == 0) ++left;
    if (left > right) continue;
    while (bitmap.at(right, y).a == 0) --right;
    include(left, y);
    include(right, y);
    for (int x = left; x <= right; ++x) {
      if (bitmap.at(x, y).a == 0) continue;
      const float distance = glm::length((Vec2(x, y) + 0.5f) / size - 0.5f);
      hull.nearest = std::min(hull.nearest, distance - spread);
      hull.farthest = std::max(hull.farthest, distance + spread);
    }
  }
  return hull;
}

}  // namespace quill
