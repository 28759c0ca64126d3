/*
 * Centres the page on the camera each frame and scales it by the smaller of the two ratios, so
 * neither side is cut off.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/scene.h"
#include "platform/graphics/camera.h"

namespace quill {

void Canvas::fit() {
  const Camera& camera = scene().camera();
  const Vec3 eye = camera.object().worldPosition();
  const Vec2 room = camera.viewSize(-eye.z) / kSize;
  object().position = {eye.x, eye.y, 0};
  object().scale = Vec3(std::min(room.x, room.y));
}

}  // namespace quill
