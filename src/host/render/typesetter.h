#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "host/render/bitmap.h"
#include "platform/graphics/draw_list.h"

namespace quill {

/// How a text sits in its box. Lengths are in the box's units, around its middle.
struct TextFit {
  /// The font's size after shrinking.
  float size = 0;
  /// It did not have to shrink so far that it is hard to read.
  bool readable = true;
  /// No font has one of its characters.
  bool missingGlyph = false;
  int lines = 0;
  /// Around all that is drawn, the outline included.
  Rect ink{};
  /// The bar after the last character.
  Rect caret{};
};

/// White letters with their dark outline.
struct TextPicture {
  Bitmap bitmap;
  /// Where the bitmap's bottom left corner lies from the middle of the box, in whole pixels.
  Vec2 corner;
  TextFit fit;
};

/// A word in each script beyond the Latin one that the game's languages are written in, and a language of it.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kScriptSamples{
    {{"日本語", "ja"},
     {"简体中文", "zh-cn"},
     {"한국어", "ko"},
     {"Русский", "ru"},
     {"हिन्दी", "hi"},
     {"العربية", "ar"}}};

/// Sets text in any script: shapes it, wraps it between words and shrinks it until it fits its box. Bytes
/// that are not UTF-8 show as the replacement character. It needs no graphics driver.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  TextFit measure(const TextShape& text);
  TextPicture rasterise(const TextShape& text, float pixelsPerUnit);

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
};

}  // namespace quill
