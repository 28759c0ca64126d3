#pragma once

#include <memory>

#include "host/render/bitmap.h"
#include "platform/graphics/draw_list.h"

struct cairo_path;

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

/// A text that has been set, as the outlines of its letters. Any thread may fill it, since it needs no font.
struct TextOutline {
  /// How the letters are placed in the picture, in the steps that set them.
  struct Placing {
    void apply(cairo_t* cairo) const;

    Vec2 shift{0, 0};
    float pixelsPerUnit = 1;
    float letterScale = 1;
  };

  /// White letters over their dark outline.
  TextPicture filled() const;

  int width;
  int height;
  Vec2 corner{0, 0};
  TextFit fit;
  Placing placing;
  /// That of the dark outline, or 0 for none.
  float lineWidth = 0;
  /// In the picture's pixels, with y downwards; none for a text that has no room.
  std::shared_ptr<cairo_path> path;
};

/// Sets text in any script: shapes it, wraps it between words and shrinks it until it fits its box. Bytes
/// that are not UTF-8 show as the replacement character. It needs no graphics driver.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  TextFit measure(const TextShape& text);
  /// All of the work that needs the fonts.
  TextOutline outline(const TextShape& text, float pixelsPerUnit);
  TextPicture rasterise(const TextShape& text, float pixelsPerUnit);

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
};

}  // namespace quill
