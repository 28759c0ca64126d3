#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_output.h"

namespace quill::test {

/// Listens instead of playing. Every effect lasts a second.
class FakeAudio : public AudioOutput {
 public:
  /// Says whether the build has rendered a sound of that name.
  using Rendered = std::function<bool(std::string_view name)>;

  /// Refuses a sound that `rendered` denies; without it, any name is a sound.
  explicit FakeAudio(Rendered rendered = {}) : rendered_(std::move(rendered)) {}

  /// How often the sound has been started.
  int plays(std::string_view name) const;
  /// Whether it is sounding now, and not paused.
  bool playing(std::string_view name) const;
  float busVolume(Bus bus) const { return busVolumes_[int(bus)]; }

  void advanceFrame();

  SoundId load(std::string_view name) override;
  VoiceId play(SoundId sound, const Playback& playback) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void setPaused(VoiceId voice, bool paused) override;
  void setVolume(VoiceId /*voice*/, float /*volume*/) override {}
  bool alive(VoiceId voice) const override { return voices_.contains(voice); }
  void setBusVolume(Bus bus, float volume) override { busVolumes_[int(bus)] = volume; }

 private:
  struct Voice {
    SoundId sound;
    bool loop;
    bool paused = false;
    int framesLeft = 60;
  };

  SoundId find(std::string_view name) const;

  Rendered rendered_;
  std::map<std::string, SoundId, std::less<>> sounds_;
  std::vector<int> plays_;
  std::map<VoiceId, Voice> voices_;
  long lastVoice_ = 0;
  std::array<float, 2> busVolumes_{1, 1};
};

}  // namespace quill::test
