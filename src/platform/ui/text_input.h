#pragma once

#include <functional>
#include <string>

#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace quill {

/// The length of UTF-8 text in UTF-16 units.
int utf16Length(std::string_view text);

/// One line of typed UTF-8 text. A tap gives it the keyboard; Enter or switching it off takes that away.
/// Control characters, and the invisible ones that change the direction or joining of the text around
/// them, are not taken.
class TextInput : public TouchArea {
 public:
  struct Setup {
    Vec2 size;
    Ref<Text> label;
    /// Shown while there is no text.
    Ref<Text> placeholder;
    /// In UTF-16 units. What would go beyond is not taken.
    int maxLength = 64;
  };

  explicit TextInput(Setup setup) : TouchArea(setup.size), setup_(std::move(setup)) {}

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  void focus();
  void blur();
  bool focused() const { return focused_; }

  /// Called when Enter is pressed.
  std::function<void()> onSubmit;

 private:
  void onRelease(bool tapped) override;
  void onUpdate() override;
  void onDisable() override { blur(); }

  void take(const KeyEvent& key);
  void append(std::string_view typed);

  Setup setup_;
  std::string text_;
  std::string composition_;
  bool focused_ = false;
  int caretFrames_ = 0;
};

}  // namespace quill
