/*
 * Puts a row's text in the chosen language into a label.
 */
#include "data/language.h"

#include "platform/ui/text.h"

namespace quill {

void setText(Text& label, const Localized& row, int language) {
  if (const auto text = row.in(language)) label.text = *text;
}

}  // namespace quill
