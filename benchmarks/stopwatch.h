#pragma once

#include <ctime>

namespace quill::test {

/// Runs from when it is made.
class Stopwatch {
 public:
  /// CLOCK_THREAD_CPUTIME_ID leaves out the waits, for the disk or for a core on a busy machine.
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(now()) {}

  double milliseconds() const { return now() - start_; }

 private:
  double now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
  }

  clockid_t clock_;
  double start_;
};

}  // namespace quill::test
