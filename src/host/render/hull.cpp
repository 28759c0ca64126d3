#include "host/render/hull.h"

#include <algorithm>

namespace quill {

Hull Hull::around(const Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Hull hull;
  hull.reach.fill(-1);
  const auto include = [&](int x, int y) {
    const Vec2 middle = Vec2(x, y) + 0.5f - size / 2.f;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      // The texture filter spreads a pixel as far as the middle of the next.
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
  }
  return hull;
}

}  // namespace quill
