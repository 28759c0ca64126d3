#pragma once

#include "numbers/score_script.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/palette.h"

namespace quill::kit {

/// The warm serif numerals. Beside "digits/0" to "digits/9" there are "digits/comma", "digits/point" and
/// "digits/plus", all drawn in the same box.
const DigitSprites& digitSprites();

/// The box of a numeral that stands `pitch` from its neighbours.
constexpr Vec2 digitSize(float pitch) { return {pitch * 1.25f, pitch * 2}; }

struct DigitRowLook {
  int places;
  /// From one numeral's middle to the next.
  float pitch;
  Colour colour = kWhite;
};

/// `places` numerals under `parent`, the lowest at `at` and each next one `pitch` to its left. Shows 0.
DigitRow digitRow(GameObject& parent, Vec2 at, const DigitRowLook& look);

struct NumberLook {
  /// The font size of the numerals.
  float size;
  /// The display shrinks to stay within this.
  float width;
  Colour colour = kWhite;
};

/// A centred number display.
scoreScript& number(GameObject& parent, std::string name, Vec2 at, const NumberLook& look);

/// Makes `number` show `value` for good. By itself it goes back to 0 each time it is switched on.
void fixNumber(scoreScript& number, int value);

/// The coin balance as every screen shows it: a pill, a coin and the number display, which is called `name`.
scoreScript& coinBalance(GameObject& parent, const std::string& name, Vec2 at = kBalanceCorner,
                         float width = kBalanceWidth);

}  // namespace quill::kit
