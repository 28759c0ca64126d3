/*
 * Draws the text, or a lone caret, in the style's locale or, if that is empty, the scene's.
 */
#include "platform/ui/text.h"

#include "platform/engine/scene.h"
#include "platform/graphics/draw_list.h"

namespace quill {

void Text::onDraw(DrawContext& context) const {
  if (text.empty() && !caret) return;
  const std::string& locale = style.locale.empty() ? scene().locale : style.locale;
  context.add(TextShape{text, &style, locale, caret}, context.world, style.colour);
}

}  // namespace quill
