#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/graphics/text_style.h"

namespace quill {

/// Plain UTF-8 text in a box. Every field may be changed at any time.
class Text : public Component {
 public:
  using Setup = TextStyle;

  explicit Text(Setup setup) : style(std::move(setup)) {}

  std::string text;
  TextStyle style;
  bool caret = false;

 private:
  void onDraw(DrawContext& context) const override;
};

}  // namespace quill
