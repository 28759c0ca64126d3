/*
 * Converts between pixels, depths and world points by offsets from the camera's position alone, as
 * the camera never turns.
 */
#include "platform/graphics/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/device.h"
#include "platform/engine/game_object.h"

namespace quill {

Vec2 Camera::screenSize() const {
  const ScreenSize size = platform().device.screenSize();
  // At least one pixel each way, so the divisions by the screen size stay finite.
  return glm::max(Vec2(size.width, size.height), Vec2(1));
}

Mat4 Camera::viewProjection() const {
  constexpr float kNear = 1;
  constexpr float kFar = 100;
  const Vec2 screen = screenSize();
  return glm::translate(glm::perspectiveLH_NO(glm::radians(fieldOfView), screen.x / screen.y, kNear, kFar),
                        -object().worldPosition() - Vec3(shake, 0));
}

Vec2 Camera::viewSize(float depth) const {
  const Vec2 screen = screenSize();
  // At 45 degrees and depth 10 the height is 20 * tan(22.5°), about 8.28; a 1600 by 900 screen
  // makes the width about 14.73.
  return screen / screen.y * (2 * depth * std::tan(glm::radians(fieldOfView) / 2));
}

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
  return object().worldPosition() + Vec3((screenToViewport(screen) - 0.5f) * viewSize(depth), depth);
}

Vec3 Camera::screenToPlane(Vec2 screen, float z) const {
  return screenToWorld(screen, z - object().worldPosition().z);
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  const Vec3 seen = world - object().worldPosition();
  // `world` must not lie at the camera's own z, where the view size is zero.
  return (Vec2(seen) / viewSize(seen.z) + 0.5f) * screenSize();
}

}  // namespace quill
