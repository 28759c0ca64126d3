/*
 * Folds a child's transform, opacity, order and mask into the context inherited from its parent.
 */
#include "platform/graphics/draw_list.h"

#include <glm/common.hpp>

#include "platform/engine/game_object.h"
#include "platform/graphics/camera.h"

namespace quill {

void DrawContext::descend(const GameObject& child, const Camera& camera) {
  object = &child;
  world *= child.localMatrix();
  alpha *= child.alpha;
  order += child.order;
  if (!child.mask) return;

  const auto corner = [&](float side) {
    return camera.worldToScreen(world * glm::vec4(*child.mask * side, 0, 1));
  };
  Rect box{corner(-0.5f), corner(0.5f)};
  if (clip) box = {glm::max(box.min, clip->min), glm::min(box.max, clip->max)};
  // Boxes that do not overlap give a max below min; raising it makes the clip empty rather than
  // inverted.
  clip = {box.min, glm::max(box.min, box.max)};
}

}  // namespace quill
