#pragma once

#include <algorithm>

#include "platform/math.h"

namespace quill {

/// The largest area of the shape of `picture` in the middle of `window`, in whole pixels.
inline Rect letterbox(Vec2 picture, Vec2 window) {
  const Vec2 scale = window / picture;
  const Vec2 size = glm::max(glm::round(picture * std::min(scale.x, scale.y)), 1.f);
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner, corner + size};
}

}  // namespace quill
