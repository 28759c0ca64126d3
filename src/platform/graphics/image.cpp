/*
 * Adds one quad built from the current fields, unless the fill amount is zero, negative or NaN.
 */
#include "platform/graphics/image.h"

#include <algorithm>

namespace quill {

void Image::onDraw(DrawContext& context) const {
  if (!(fillAmount > 0)) return;
  context.add(QuadShape{&sprite, size, blend, border, fill, std::min(fillAmount, 1.f), material.get()},
              context.world, colour);
}

}  // namespace quill
