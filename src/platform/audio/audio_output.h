#pragma once

#include <string_view>

namespace quill {

/// Which of the player's two volume sliders a sound follows.
enum class Bus { kEffects, kMusic };

/// A loaded sound.
enum class SoundId : int { kNone = -1 };
/// One playing of a sound. Never reused, so it is safe to keep after the sound has ended.
enum class VoiceId : long { kNone = 0 };

struct Playback {
  Bus bus = Bus::kEffects;
  float volume = 1;
  bool loop = false;
};

/// The low-latency sound player that all music and effects go through.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// The sound that the build rendered under `name`. Cheap to repeat. One that cannot be played is logged
  /// once and is `SoundId::kNone`, which plays nothing.
  virtual SoundId load(std::string_view name) = 0;

  virtual VoiceId play(SoundId sound, const Playback& playback) = 0;
  VoiceId play(SoundId sound) { return play(sound, {}); }
  /// Plays the effect of that name to its end.
  void playEffect(std::string_view name) { play(load(name)); }

  /// These do nothing to a voice that has ended.
  virtual void stop(VoiceId voice) = 0;
  virtual void setPaused(VoiceId voice, bool paused) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;

  /// Whether the voice is playing or paused.
  virtual bool alive(VoiceId voice) const = 0;

  /// Scales every sound of the bus, playing or to come, by 0 to 1.
  virtual void setBusVolume(Bus bus, float volume) = 0;
};

}  // namespace quill
