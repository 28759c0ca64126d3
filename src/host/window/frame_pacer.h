#pragma once

#include <chrono>

namespace quill {

/// Keeps the game at sixty steps a second, whatever the display does. When drawing is slow, several steps go
/// into one picture. A long stall is not caught up, or the player would lose time without having seen it.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kStep = std::chrono::nanoseconds(1'000'000'000 / 60);
  static constexpr int kMostStepsAtOnce = 8;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  /// How many steps to take now. They count as taken.
  int takeSteps(Clock::time_point now) {
    if (now < next_) return 0;
    const auto due = (now - next_) / kStep + 1;
    if (due > kMostStepsAtOnce) {
      next_ = now + kStep;
      return kMostStepsAtOnce;
    }
    next_ += due * kStep;
    return int(due);
  }

  /// There is nothing to do until then.
  Clock::time_point nextStep() const { return next_; }

 private:
  Clock::time_point next_;
};

}  // namespace quill
