#pragma once

namespace quill {

/// Keeps SDL_mixer open on the default audio device. Without a device it opens SDL's silent one, on which
/// sounds still take their time, so the game behaves the same. There can be one at a time.
class AudioDevice {
 public:
  /// 12 ms: less than a frame of the game.
  static constexpr int kBufferFrames = 512;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
};

}  // namespace quill
