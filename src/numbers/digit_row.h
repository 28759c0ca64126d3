#pragma once

#include <array>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"

namespace quill {

/// The pictures of 0 to 9.
using DigitSprites = std::array<Sprite, 10>;

/// A whole number drawn with one image per place.
class DigitRow {
 public:
  /// `places` starts with the lowest. Each image has an object of its own.
  DigitRow(std::vector<Ref<Image>> places, DigitSprites numImg)
      : places_(std::move(places)), numImg_(std::move(numImg)) {}

  /// Whether `value` is one that the places can show.
  bool holds(long value) const { return value >= 0 && digitsOf(value) <= int(places_.size()); }

  /// Draws `value` and switches on the places it needs, but no fewer than `atLeast`. Returns their number.
  int show(long value, int atLeast = 1);
  /// Gives each place its digit of `value` and switches nothing.
  void setDigits(long value);
  /// What the places that are switched on read.
  long shown() const;

  static int digitsOf(long value);

 private:
  std::vector<Ref<Image>> places_;
  DigitSprites numImg_;
};

}  // namespace quill
