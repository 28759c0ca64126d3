#include "platform/ui/text_input.h"

#include <utf8cpp/utf8.h>

#include "platform/device.h"
#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"

namespace quill {
namespace {

constexpr int kCaretBlinkFrames = 32;

int utf16Units(char32_t character) { return character > 0xffff ? 2 : 1; }
bool isControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

/// The invisible marks that turn, isolate or join the text around them, with which one name can pose as
/// another. The marks of the scripts themselves, such as vowel signs and harakat, are letters here.
bool isFormat(char32_t character) {
  return character == 0x061c || (character >= 0x200b && character <= 0x200f) ||
         (character >= 0x202a && character <= 0x202e) || character == 0x2060 ||
         (character >= 0x2066 && character <= 0x2069) || character == 0xfeff;
}

std::u32string decode(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

}  // namespace

int utf16Length(std::string_view text) {
  int length = 0;
  for (const char32_t character : decode(text)) length += utf16Units(character);
  return length;
}

void TextInput::setText(std::string_view text) {
  text_.clear();
  composition_.clear();
  append(text);
}

void TextInput::append(std::string_view typed) {
  int length = utf16Length(text_);
  for (const char32_t character : decode(typed)) {
    if (isControl(character) || isFormat(character)) continue;
    length += utf16Units(character);
    if (length > setup_.maxLength) return;
    utf8::append(character, text_);
  }
}

void TextInput::focus() {
  const Camera& camera = scene().camera();
  const Vec2 where = camera.screenToViewport(camera.worldToScreen(object().worldPosition()));
  platform().device.startTextInput(where.x, where.y);
  focused_ = true;
  caretFrames_ = 0;
}

void TextInput::blur() {
  if (focused_) platform().device.stopTextInput();
  focused_ = false;
  composition_.clear();
}

void TextInput::onRelease(bool tapped) {
  if (tapped) focus();
}

void TextInput::take(const KeyEvent& key) {
  caretFrames_ = 0;
  switch (key.kind) {
    case KeyEvent::Kind::kText:
      composition_.clear();
      append(key.text);
      break;
    case KeyEvent::Kind::kComposition: composition_ = key.text; break;
    case KeyEvent::Kind::kBackspace:
      // While the input method is at work, these keys are its own.
      if (composition_.empty() && !text_.empty()) {
        auto last = text_.end();
        utf8::prior(last, text_.begin());
        text_.erase(last, text_.end());
      }
      break;
    case KeyEvent::Kind::kEnter:
      if (!composition_.empty()) break;
      blur();
      if (onSubmit) onSubmit();
      break;
  }
}

void TextInput::onUpdate() {
  for (const KeyEvent& key : engine().input().keys()) {
    if (focused_) take(key);
  }
  Text& label = *setup_.label;
  label.text = text_ + composition_;
  // In an empty field it would strike through the placeholder.
  label.caret = focused_ && !label.text.empty() && caretFrames_++ / kCaretBlinkFrames % 2 == 0;
  setup_.placeholder->setEnabled(label.text.empty());
}

}  // namespace quill
