#pragma once

#include "numbers/digit_row.h"

namespace quill {

/// The score popup: draws `num`, up to six digits, once, in its first frame. Its template moves and removes
/// it.
class digitScript : public Component {
 public:
  /// The distance between places that the centring assumes, with the units at x = 0.
  static constexpr float kPitch = 0.24f;

  struct Setup {
    Ref<GameObject> digitRoot;
    DigitRow digits;
  };

  explicit digitScript(Setup setup) : setup_(std::move(setup)) {}

  long shown() const { return setup_.digits.shown(); }

  int num = 0;

 private:
  void onStart() override {
    if (!setup_.digits.holds(num)) return setup_.digits.setDigits(num);
    setup_.digitRoot->position = {float(setup_.digits.show(num) - 1) * kPitch / 2, 0, 0};
  }

  Setup setup_;
};

}  // namespace quill
