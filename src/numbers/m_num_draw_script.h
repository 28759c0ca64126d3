#pragma once

#include "messages/mnum_draw_recieve_message.h"
#include "numbers/digit_row.h"

namespace quill {

/// The number of gems merged into a gem, drawn on it in up to three digits.
class mNumDrawScript : public Component, public MnumDrawRecieveMessage {
 public:
  struct Setup {
    DigitRow digits;
  };

  explicit mNumDrawScript(Setup setup) : digits_(std::move(setup.digits)) {}

  void drawMnumCalc(int i) override {
    if (digits_.holds(i)) digits_.show(i);
  }

  long shown() const { return digits_.shown(); }

 private:
  DigitRow digits_;
};

}  // namespace quill
