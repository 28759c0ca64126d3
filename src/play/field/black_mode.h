#pragma once

#include "play/field/gauge.h"

namespace quill {

/// Times black mode, in which touching a gem bursts every gem of its kind. Its gauge comes after a moment.
class BlackMode {
 public:
  explicit BlackMode(SlidingGauge gauge) : gauge_(std::move(gauge)) {}

  /// The time since it was started, and the time since its gauge came.
  float startTimer() const { return blackStartTimer; }
  float timer() const { return blackTimer; }

  void reset();
  /// Lets one frame of it pass, and says whether it goes on.
  bool advance();

 private:
  SlidingGauge gauge_;
  float blackStartTimer = 0;
  float blackTimer = 0;
};

}  // namespace quill
