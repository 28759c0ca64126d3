#include "host/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "host/audio/sound_file.h"

namespace quill {
namespace {

/// Slow enough not to follow the waveform of a low note, which would distort it.
constexpr float kReleaseSeconds = 0.4f;
constexpr float kReleasePerFrame = 1 - 1 / (kReleaseSeconds * kSampleRate);

}  // namespace

void Limiter::process(std::span<const float> sum, std::span<std::int16_t> output) {
  for (std::size_t left = 0; left + 1 < output.size(); left += kStereo) {
    const std::size_t right = left + 1;
    peak_ = std::max({kCeiling, peak_ * kReleasePerFrame, std::abs(sum[left]), std::abs(sum[right])});
    const float gain = kCeiling / peak_;
    output[left] = static_cast<std::int16_t>(std::lrint(sum[left] * gain));
    output[right] = static_cast<std::int16_t>(std::lrint(sum[right] * gain));
  }
}

}  // namespace quill
