#pragma once

#include <cstdint>
#include <span>

namespace quill {

/// Turns a stereo sum of any size into 16-bit samples without clipping it. What fits passes unchanged;
/// anything louder turns the whole mix down, and the level creeps back afterwards.
class Limiter {
 public:
  /// The largest sample that comes out. The rest is room for the device's resampling.
  static constexpr float kCeiling = 30000;

  void process(std::span<const float> sum, std::span<std::int16_t> output);

 private:
  float peak_ = 0;
};

}  // namespace quill
