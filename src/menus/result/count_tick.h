#pragma once

#include <string_view>

#include "platform/audio/audio_output.h"

namespace quill {

/// The ticking of a count that takes a step each frame: every third step is heard.
class CountTick {
 public:
  explicit CountTick(std::string_view sound) : sound_(sound) {}

  void step(AudioOutput& audio) {
    seFlag_ = (seFlag_ + 1) % kStepsPerTick;
    if (seFlag_ == 0) audio.playEffect(sound_);
  }

 private:
  static constexpr int kStepsPerTick = 3;

  std::string_view sound_;
  int seFlag_ = 0;
};

}  // namespace quill
