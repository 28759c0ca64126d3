#pragma once

#include "platform/math.h"

namespace quill {

/// From one shape's own units to the picture.
struct Projection {
  Mat4 matrix;
  /// The picture's size in pixels.
  Vec2 viewport;

  /// One whose units are the picture's pixels, from its bottom left.
  static Projection inPixels(Vec2 viewport) {
    Mat4 matrix(1);
    matrix[0][0] = 2 / viewport.x;
    matrix[1][1] = 2 / viewport.y;
    matrix[3] = {-1, -1, 0, 1};
    return {matrix, viewport};
  }

  glm::vec4 toClip(Vec2 point) const { return matrix[0] * point.x + matrix[1] * point.y + matrix[3]; }
  Vec2 clipToPixels(glm::vec4 clip) const { return (Vec2(clip) / clip.w + 1.f) * viewport / 2.f; }
  Vec2 toPixels(Vec2 point) const { return clipToPixels(toClip(point)); }
  Vec2 pixelsToClip(Vec2 pixels) const { return pixels * 2.f / viewport - 1.f; }

  /// Whether the shape faces the camera with its edges along the picture's.
  bool upright() const {
    constexpr float kUnseenLean = 1e-6f;
    const auto along = [](glm::vec4 axis, int own) {
      return std::abs(axis[1 - own]) + std::abs(axis.w) <= kUnseenLean * std::abs(axis[own]);
    };
    return along(matrix[0], 0) && along(matrix[1], 1);
  }

  /// The pixels that `area` of an upright shape covers, cut to the picture.
  Rect coveredBy(const Rect& area) const {
    const Vec2 a = glm::clamp(toPixels(area.min), Vec2(0), viewport);
    const Vec2 b = glm::clamp(toPixels(area.max), Vec2(0), viewport);
    return {glm::min(a, b), glm::max(a, b)};
  }

  /// How many pixels a unit along the shape's x and along its y covers, at its origin.
  Vec2 pixelsPerUnit() const {
    const Vec2 scale = viewport / (2 * matrix[3].w);
    return {glm::length(Vec2(matrix[0]) * scale), glm::length(Vec2(matrix[1]) * scale)};
  }
};

}  // namespace quill
