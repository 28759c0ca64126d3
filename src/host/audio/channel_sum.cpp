/*
 * Builds each audio buffer in two stages on SDL_mixer's callbacks: `addChannel` adds a connected
 * channel's samples, times its gain, to `sum_`; then `finishBuffer` limits the sum into the output
 * and clears it. Both get the object as a bare pointer, so it must stay in place until the
 * destructor has unhooked them.
 */
#include "host/audio/channel_sum.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "host/audio/audio_device.h"
#include "host/audio/sound_file.h"

namespace quill {
namespace {

/// The share of the way to its wanted gain that a channel covers in each frame: a time constant of 4 ms.
constexpr float kGlidePerFrame = 1 / (0.004f * kSampleRate);
constexpr float kInaudibleGain = 1e-5f;

}  // namespace

ChannelSum::ChannelSum() : sum_(AudioDevice::kBufferFrames * kStereo) {
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, 0);
  Mix_SetPostMix(finishBuffer, this);
}

ChannelSum::~ChannelSum() {
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
}

void ChannelSum::connect(int channel, float gain) {
  // Halting comes first: once the channel is silent, the audio thread no longer touches `gain`.
  Mix_HaltChannel(channel);
  // An effect left from an earlier `connect` would make `addChannel` run twice for the same
  // samples.
  Mix_UnregisterAllEffects(channel);
  taps_[channel].gain = gain;
  taps_[channel].wantedGain = gain;
  Mix_RegisterEffect(channel, addChannel, nullptr, this);
}

void ChannelSum::addChannel(int channel, void* stream, int bytes, void* self) {
  auto& mix = *static_cast<ChannelSum*>(self);
  Tap& tap = mix.taps_[channel];
  const auto* samples = static_cast<const std::int16_t*>(stream);
  // 512 stereo frames are 1,024 samples: after a piece of 600, the next starts at 600 and has room
  // for 424.
  const std::size_t count = std::min(bytes / sizeof *samples, mix.sum_.size() - tap.filled);
  const std::span sum = std::span(mix.sum_).subspan(tap.filled, count);
  const float wanted = tap.wantedGain;

  for (std::size_t left = 0; left + 1 < count; left += kStereo) {
    // Gliding from 0 to 1, the gain is at about 0.63 after 4 ms.
    tap.gain += (wanted - tap.gain) * kGlidePerFrame;
    sum[left] += samples[left] * tap.gain;
    sum[left + 1] += samples[left + 1] * tap.gain;
  }
  // Gliding to 0 for ever would end in denormal numbers, which are slow.
  if (std::abs(wanted - tap.gain) < kInaudibleGain) tap.gain = wanted;
  tap.filled += count;
}

void ChannelSum::finishBuffer(void* self, unsigned char* stream, int bytes) {
  auto& mix = *static_cast<ChannelSum*>(self);
  const std::size_t count = std::min(bytes / sizeof(std::int16_t), mix.sum_.size());
  mix.limiter_.process(mix.sum_, {reinterpret_cast<std::int16_t*>(stream), count});
  std::fill(mix.sum_.begin(), mix.sum_.end(), 0.0f);
  // Without this the next buffer would find no room left in `sum_`.
  for (Tap& tap : mix.taps_) tap.filled = 0;
}

}  // namespace quill
