#pragma once

#include "play/numbers/digit_row.h"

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

  explicit digitScript(Setup setup) : refs_(std::move(setup)) {}

  long shown() const { return refs_.digits.shown(); }

  int num = 0;

 private:
  void onStart() override {
    if (!refs_.digits.holds(num)) return refs_.digits.setDigits(num);
    refs_.digitRoot->position = {float(refs_.digits.show(num) - 1) * kPitch / 2, 0, 0};
  }

  Setup refs_;
};

}  // namespace quill
