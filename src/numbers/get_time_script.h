#pragma once

#include "numbers/digit_row.h"

namespace quill {

/// The time popup: draws a plus sign and `num` seconds with one decimal, once, in its first frame.
class GetTimeScript : public Component {
 public:
  /// Where the plus sign stands before the units, and how much further out the tens put it.
  static constexpr float kPlusX = -0.671f;
  static constexpr float kTensPitch = 0.129f;

  struct Setup {
    Ref<GameObject> plusPlace;
    /// Tenths, units and tens.
    DigitRow digits;
  };

  explicit GetTimeScript(Setup setup) : setup_(std::move(setup)) {}

  long shownTenths() const { return setup_.digits.shown(); }

  float num = 0;

 private:
  void onStart() override {
    const auto tenths = static_cast<long>(num * 10);
    if (num <= 0 || num > 99) return setup_.digits.setDigits(tenths);
    const bool hasTens = setup_.digits.show(tenths, 2) > 2;
    setup_.plusPlace->position = {hasTens ? kPlusX - kTensPitch : kPlusX, 0.114f, 0};
  }

  Setup setup_;
};

}  // namespace quill
