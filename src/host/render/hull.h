#pragma once

#include <array>

#include "host/render/bitmap.h"
#include "platform/math.h"

namespace quill {

/// An octagon around what can be seen of a picture. A third of a glow's square is empty, and a software
/// renderer pays as much for an empty pixel as for any other.
struct Hull {
  static constexpr std::array<Vec2, 8> kDirections{
      {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

  /// Around the pixels of `bitmap` of which some channel reaches `faintest`.
  static Hull around(const Bitmap& bitmap, int faintest = 1);

  /// The largest dot product of a visible point with each direction, the picture running from -0.5 to 0.5.
  std::array<float, 8> reach{1, 1, 1, 1, 1, 1, 1, 1};
  /// How near to the middle and how far from it the filter spreads what can be seen, in the same measure.
  float nearest = 0;
  float farthest = 1;
};

}  // namespace quill
