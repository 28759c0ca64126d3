/*
 * Splits a number into decimal digits, lowest first, to pick each image's sprite, and reads it
 * back by looking those sprites up.
 */
#include "numbers/digit_row.h"

#include <algorithm>

namespace quill {

int DigitRow::digitsOf(long value) { return value < 10 ? 1 : 1 + digitsOf(value / 10); }

int DigitRow::show(long value, int atLeast) {
  const int count = std::max(digitsOf(value), atLeast);
  int place = 0;
  for (const auto& image : places_) image->object().setActive(place++ < count);
  setDigits(value);
  return count;
}

void DigitRow::setDigits(long value) {
  // Runs over all places, so spare ones get the picture of 0: 47 on three places gives 7, 4, 0.
  for (const auto& image : places_) {
    image->sprite = numImg_.at(value % 10);
    value /= 10;
  }
}

long DigitRow::shown() const {
  long value = 0;
  for (auto image = places_.rbegin(); image != places_.rend(); ++image) {
    if (!(*image)->object().activeSelf()) continue;
    value = value * 10 + (std::find(numImg_.begin(), numImg_.end(), (*image)->sprite) - numImg_.begin());
  }
  return value;
}

}  // namespace quill
