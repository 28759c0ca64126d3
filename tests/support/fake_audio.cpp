/*
 * Stands in for audio output by keeping a play count for each sound and a frame countdown for each
 * voice.
 */
#include "support/fake_audio.h"

#include <algorithm>

#include "platform/log.h"

namespace quill::test {

SoundId FakeAudio::find(std::string_view name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? SoundId::kNone : found->second;
}

int FakeAudio::plays(std::string_view name) const {
  const SoundId sound = find(name);
  return sound == SoundId::kNone ? 0 : plays_[int(sound)];
}

bool FakeAudio::playing(std::string_view name) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const auto& entry) {
    return entry.second.sound == find(name) && !entry.second.paused;
  });
}

void FakeAudio::advanceFrame() {
  // Looping and paused voices lose no frames, so they stay until something else removes them.
  for (auto& [id, voice] : voices_) voice.framesLeft -= voice.loop || voice.paused ? 0 : 1;
  std::erase_if(voices_, [](const auto& entry) { return entry.second.framesLeft == 0; });
}

SoundId FakeAudio::load(std::string_view name) {
  // Loading a name again returns the same id and keeps its play count.
  if (find(name) != SoundId::kNone) return find(name);
  if (rendered_ && !rendered_(name)) {
    throw FatalError("There is no sound " + std::string(name));
  }
  plays_.push_back(0);
  // The id is the sound's index in plays_: the first sound gets 0, the second 1.
  return sounds_[std::string(name)] = SoundId(plays_.size() - 1);
}

VoiceId FakeAudio::play(SoundId sound, const Playback& playback) {
  // An id outside plays_ throws here, before a voice is made.
  ++plays_.at(int(sound));
  return voices_.emplace(VoiceId(++lastVoice_), Voice{sound, playback.loop}).first->first;
}

void FakeAudio::setPaused(VoiceId voice, bool paused) {
  // The voice may have run out already, and at() would then throw.
  if (alive(voice)) voices_.at(voice).paused = paused;
}

}  // namespace quill::test
