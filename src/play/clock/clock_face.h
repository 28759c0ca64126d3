#pragma once

#include <array>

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
  /// Indexed by digit.
  std::array<Sprite, 10> numImg;

  /// Anything below zero shows as 0.00.
  void show(float seconds) const;
};

}  // namespace quill
