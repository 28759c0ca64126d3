/*
 * Puts each voice the game starts on an SDL_mixer channel and notes in `voices_` what that channel
 * last began. Starting a sound may first fade out an older copy, then takes the cheapest channel
 * and connects it to `sum_` at the voice's volume times its bus's. Nothing here is told when a
 * sound ends, so look-ups by voice id ask SDL_mixer whether the channel still plays.
 */
#include "host/audio/mixer_output.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "host/audio/sound_file.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Within 0 to 1, whatever a damaged setting holds.
float saneVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

// A playing channel keeps a pointer to `chunk`, which points into the mapping of `file`, so a
// Sound must not move while it plays; `sounds_` therefore holds pointers. `name` is declared
// before `file` because the path is built from it.
struct MixerOutput::Sound {
  Sound(std::string_view soundName, const std::filesystem::path& folder)
      : name(soundName), file(folder / (name + ".wav")) {
    // SDL_mixer only reads the samples.
    chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(file.samples().data()));
    chunk.alen = file.samples().size_bytes();
  }

  std::string name;
  SoundFile file;
  Mix_Chunk chunk{};
};

MixerOutput::MixerOutput(std::filesystem::path folder) : folder_(std::move(folder)) {}

MixerOutput::~MixerOutput() = default;

SoundId MixerOutput::load(std::string_view name) {
  // The index is the id handed out, so `sounds_` may only grow at its end.
  for (std::size_t index = 0; index < sounds_.size(); ++index) {
    if (sounds_[index]->name == name) return static_cast<SoundId>(index);
  }
  if (unplayable_.contains(name)) return SoundId::kNone;
  try {
    sounds_.push_back(std::make_unique<Sound>(name, folder_));
  } catch (const std::runtime_error& error) {
    logError(error.what());
    unplayable_.emplace(name);
    return SoundId::kNone;
  }
  sounds_.back()->file.prefetch();
  return static_cast<SoundId>(sounds_.size() - 1);
}

VoiceId MixerOutput::play(SoundId sound, const Playback& playback) {
  if (sound == SoundId::kNone) return VoiceId::kNone;
  Mix_Chunk& chunk = sounds_.at(static_cast<std::size_t>(sound))->chunk;
  // Comes before the choice of a channel: a copy stopped here already counts as fading there.
  makeRoomForCopy(sound);
  bytesHeard_ += chunk.alen;
  if (bytesHeard_ > kMostBytesHeard) {
    bytesHeard_ = 0;
    for (const auto& heard : sounds_) heard->file.release();
  }

  const int channel = cheapestChannel();
  Voice& voice = voices_[channel];
  voice = {VoiceId{++voicesStarted_}, sound, playback};
  sum_.connect(channel, gainOf(voice));
  Mix_PlayChannel(channel, &chunk, playback.loop ? -1 : 0);
  return voice.id;
}

void MixerOutput::stop(VoiceId voice) {
  const auto channel = channelOf(voice);
  if (!channel) return;
  // Cleared first, so that a change of bus volume during the fade cannot turn the voice up again.
  voices_[*channel].id = VoiceId::kNone;
  if (Mix_Paused(*channel)) {
    // A paused channel is not mixed, so a fade on it would get nowhere.
    Mix_HaltChannel(*channel);
  } else {
    sum_.glideTo(*channel, 0);
    Mix_ExpireChannel(*channel, ChannelSum::kGlideMilliseconds);
  }
}

void MixerOutput::setPaused(VoiceId voice, bool paused) {
  if (const auto channel = channelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void MixerOutput::setVolume(VoiceId voice, float volume) {
  const auto channel = channelOf(voice);
  if (!channel) return;
  voices_[*channel].playback.volume = volume;
  sum_.glideTo(*channel, gainOf(voices_[*channel]));
}

void MixerOutput::setBusVolume(Bus bus, float volume) {
  busVolumes_[static_cast<std::size_t>(bus)] = saneVolume(volume);
  for (int channel = 0; channel < ChannelSum::kChannels; ++channel) {
    if (voices_[channel].id != VoiceId::kNone) sum_.glideTo(channel, gainOf(voices_[channel]));
  }
}

std::optional<int> MixerOutput::channelOf(VoiceId voice) const {
  if (voice == VoiceId::kNone) return std::nullopt;
  for (int channel = 0; channel < ChannelSum::kChannels; ++channel) {
    // A sound that ended by itself leaves its id behind, so the id alone proves nothing.
    // Mix_Playing also counts a paused channel, which keeps a paused voice alive.
    if (voices_[channel].id == voice && Mix_Playing(channel)) return channel;
  }
  return std::nullopt;
}

/// An idle channel, or else one that is fading out, or else the oldest effect's.
int MixerOutput::cheapestChannel() const {
  const auto worth = [this](int channel) {
    const Voice& voice = voices_[channel];
    const bool lasting = voice.playback.loop || voice.playback.bus == Bus::kMusic;
    // Compared left to right: effects and fading voices (false) go before loops and music (true),
    // then the lower, older id. If every channel holds a loop or music, the oldest of those gives
    // way.
    return std::tuple(lasting && voice.id != VoiceId::kNone, voice.id);
  };
  int cheapest = 0;
  for (int channel = 0; channel < ChannelSum::kChannels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
    if (worth(channel) < worth(cheapest)) cheapest = channel;
  }
  return cheapest;
}

void MixerOutput::makeRoomForCopy(SoundId sound) {
  int copies = 0;
  VoiceId oldest = VoiceId::kNone;
  for (const Voice& voice : voices_) {
    if (voice.sound != sound || voice.playback.loop || !alive(voice.id)) continue;
    if (++copies == 1 || voice.id < oldest) oldest = voice.id;
  }
  // With four copies alive, a fifth start stops the one with the lowest id.
  if (copies >= kMaxCopies) stop(oldest);
}

float MixerOutput::gainOf(const Voice& voice) const {
  return saneVolume(voice.playback.volume) * busVolumes_[static_cast<std::size_t>(voice.playback.bus)];
}

}  // namespace quill
