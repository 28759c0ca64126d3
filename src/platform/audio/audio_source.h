#pragma once

#include <string>

#include "platform/audio/audio_output.h"
#include "platform/engine/component.h"

namespace quill {

/// Plays one sound, one playing at a time. The sound stops when the component does.
class AudioSource : public Component {
 public:
  struct Setup {
    std::string sound;
    Bus bus = Bus::kEffects;
    bool loop = false;
    float volume = 1;
    bool playOnEnable = false;
    /// Destroys the object once the sound is over.
    bool oneShot = false;
  };

  explicit AudioSource(Setup setup) : setup_(std::move(setup)) {}
  ~AudioSource() override;

  /// Goes on after a pause, leaves a running loop alone, and otherwise starts from the beginning.
  void play();
  void pause();
  void stop();
  bool playing() const;

  float volume() const { return setup_.volume; }
  void setVolume(float volume);

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { stop(); }
  void onUpdate() override;

  Setup setup_;
  AudioOutput* output_ = nullptr;
  SoundId sound_ = SoundId::kNone;
  VoiceId voice_ = VoiceId::kNone;
  bool paused_ = false;
};

}  // namespace quill
