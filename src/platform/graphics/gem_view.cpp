/*
 * Looks up a gem's look once in `show`, then draws it scaled by the radius on each draw.
 */
#include "platform/graphics/gem_view.h"

#include <glm/ext/matrix_transform.hpp>

namespace quill {

void GemView::show(int id) {
  id_ = id;
  look_ = catalogue(id);
}

void GemView::onDraw(DrawContext& context) const {
  if (look_ == nullptr) return;
  context.add(GemShape{look_, flash, silhouette, blend}, glm::scale(context.world, Vec3(radius)), colour);
}

}  // namespace quill
