#pragma once

#include "numbers/digit_row.h"
#include "platform/graphics/image.h"

namespace quill {

/// The digit places of a clock: seconds and two decimals, without leading zeros.
struct ClockFace {
  /// Empty on a face with two integer places, which keeps its digits while the time is 100 or more.
  Handle<Image> timeHand;
  Ref<Image> timeTen;
  Ref<Image> timeOne;
  Ref<Image> timePointTen;
  Ref<Image> timePointOne;
  DigitSprites numImg;

  /// Anything below zero shows as 0.00.
  void show(float seconds) const;
};

}  // namespace quill
