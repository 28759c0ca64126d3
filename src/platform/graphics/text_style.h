#pragma once

#include <string>

#include "platform/math.h"

namespace quill {

enum class Font { kSerifBold, kSans, kSansBold };
enum class Align { kLeft, kCentre, kRight };

/// How a text is set. It wraps at the width of its box, shrinks until it fits, and is centred vertically.
struct TextStyle {
  /// Around the object, in its own units.
  Vec2 box{600, 80};
  /// The font's size before any shrinking.
  float size = 44;
  Colour colour = kWhite;
  Font font = Font::kSansBold;
  /// On the screen, whatever the direction of the script.
  Align align = Align::kCentre;
  /// Off, the text breaks only at its own line breaks.
  bool wrap = true;
  /// The width of a dark edge that sets the letters off from a busy ground.
  float outline = 0;
  /// For a text whose language is not the scene's.
  std::string locale;

  /// Copies that differ in one thing: `kit::heading(box).coloured(kit::kMint).unwrapped()`.
  TextStyle coloured(Colour to) const { return with(&TextStyle::colour, to); }
  TextStyle aligned(Align to) const { return with(&TextStyle::align, to); }
  TextStyle outlined(float width) const { return with(&TextStyle::outline, width); }
  TextStyle unwrapped() const { return with(&TextStyle::wrap, false); }
  /// For figures, which read the same way round in every language.
  TextStyle leftToRight() const { return with(&TextStyle::locale, std::string("en")); }

  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  TextStyle with(T TextStyle::*field, const T& value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

}  // namespace quill
