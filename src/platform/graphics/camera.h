#pragma once

#include "platform/engine/component.h"

namespace quill {

/// A perspective camera at its object, looking along +z. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  /// Vertical, in degrees.
  float fieldOfView = 45;
  /// Moves the picture, and nothing else: touches and canvases ignore it.
  Vec2 shake{0, 0};

  Vec2 screenSize() const;
  Mat4 viewProjection() const;
  /// The width and height of what is visible at `depth` in front of the camera.
  Vec2 viewSize(float depth) const;

  Vec3 screenToWorld(Vec2 screen, float depth) const;
  /// The point under `screen` in the plane at the world's `z`.
  Vec3 screenToPlane(Vec2 screen, float z = 0) const;
  Vec2 worldToScreen(Vec3 world) const;
  /// 0 to 1 across the picture.
  Vec2 screenToViewport(Vec2 screen) const { return screen / screenSize(); }
};

}  // namespace quill
