#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/audio/audio_device.h"
#include "host/audio/channel_sum.h"
#include "platform/audio/audio_output.h"

namespace quill {

/// The game's sound, through SDL_mixer. However many sounds overlap, nothing clips; when the channels run out
/// the oldest effect gives way, and loops play on. With no audio device it works the same in silence.
class MixerOutput final : public AudioOutput {
 public:
  /// More copies of one effect only add loudness, so the oldest then fades out.
  static constexpr int kMaxCopies = 4;
  /// When sounds of this size have been started, all are released from memory. What still plays comes back.
  static constexpr std::size_t kMostBytesHeard = 4 << 20;

  /// Plays the files `<name>.wav` of `folder`. One that is missing or damaged is logged once and plays
  /// nothing: a sound less is no reason to stop the game.
  explicit MixerOutput(std::filesystem::path folder);
  ~MixerOutput() override;

  using AudioOutput::play;
  SoundId load(std::string_view name) override;
  VoiceId play(SoundId sound, const Playback& playback) override;
  void stop(VoiceId voice) override;
  void setPaused(VoiceId voice, bool paused) override;
  void setVolume(VoiceId voice, float volume) override;
  bool alive(VoiceId voice) const override { return channelOf(voice).has_value(); }
  void setBusVolume(Bus bus, float volume) override;

 private:
  struct Sound;
  /// What a channel last began. A stopped voice loses its id while it fades out.
  struct Voice {
    VoiceId id = VoiceId::kNone;
    SoundId sound = SoundId::kNone;
    Playback playback;
  };

  std::optional<int> channelOf(VoiceId voice) const;
  int cheapestChannel() const;
  void makeRoomForCopy(SoundId sound);
  float gainOf(const Voice& voice) const;

  std::filesystem::path folder_;
  // In this order, the channels are halted before their sounds go, and the device is closed last.
  AudioDevice device_;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::set<std::string, std::less<>> unplayable_;
  ChannelSum sum_;
  std::array<Voice, ChannelSum::kChannels> voices_;
  std::array<float, 2> busVolumes_{1, 1};
  long voicesStarted_ = 0;
  std::size_t bytesHeard_ = 0;
};

}  // namespace quill
