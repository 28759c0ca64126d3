#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "host/audio/limiter.h"

namespace quill {

/// Adds up SDL_mixer's channels in floating point and sends the sum through a limiter. SDL_mixer's own sum
/// clips at 16 bits and its volumes move in steps that click, so its channels are kept at volume 0 and tapped
/// instead.
class ChannelSum {
 public:
  static constexpr int kChannels = 48;
  /// By then a channel has glided to a new gain, to within the last bit.
  static constexpr int kGlideMilliseconds = 50;

  /// The mixer has to be open for as long as this lives.
  ChannelSum();
  ~ChannelSum();
  ChannelSum(const ChannelSum&) = delete;
  ChannelSum& operator=(const ChannelSum&) = delete;

  /// Halts `channel` and takes in the next sound played on it, at `gain` from its first sample.
  void connect(int channel, float gain);
  void glideTo(int channel, float gain) { taps_[channel].wantedGain = gain; }

 private:
  /// All but `wantedGain` belongs to the audio thread while the channel plays.
  struct Tap {
    std::atomic<float> wantedGain = 0;
    float gain = 0;
    /// Samples added to the current buffer: a loop that wraps round arrives in two pieces.
    std::size_t filled = 0;
  };

  static void addChannel(int channel, void* stream, int bytes, void* self);
  static void finishBuffer(void* self, unsigned char* stream, int bytes);

  std::array<Tap, kChannels> taps_;
  std::vector<float> sum_;
  Limiter limiter_;
};

}  // namespace quill
