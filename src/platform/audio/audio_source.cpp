/*
 * Holds at most one voice and decides on each play request whether to resume, leave or replace it.
 * Stopping forgets the voice and the pause together, and disabling and destruction both go through
 * it. Playing needs the output, which creation or an early play request fetches.
 */
#include "platform/audio/audio_source.h"

#include "platform/engine/game_object.h"

namespace quill {

AudioSource::~AudioSource() { stop(); }

void AudioSource::onCreate() {
  output_ = &platform().audio;
  sound_ = output_->load(setup_.sound);
}

void AudioSource::onEnable() {
  if (setup_.playOnEnable) play();
}

void AudioSource::onUpdate() {
  // A paused voice still counts as alive, so pausing does not destroy the object.
  if (setup_.oneShot && !output_->alive(voice_)) object().destroy();
}

void AudioSource::play() {
  if (!enabled() || !object().active()) return;
  // An enable step earlier in scene order may ask before this component has had its own.
  if (output_ == nullptr) onCreate();
  // An unpaused effect that is still sounding fails this test and starts over.
  if ((paused_ || setup_.loop) && output_->alive(voice_)) {
    output_->setPaused(voice_, false);
  } else {
    stop();
    voice_ = output_->play(sound_, {setup_.bus, setup_.volume, setup_.loop});
  }
  paused_ = false;
}

void AudioSource::pause() {
  if (voice_ == VoiceId::kNone) return;
  output_->setPaused(voice_, true);
  paused_ = true;
}

void AudioSource::stop() {
  if (voice_ != VoiceId::kNone) output_->stop(voice_);
  voice_ = VoiceId::kNone;
  paused_ = false;
}

bool AudioSource::playing() const { return voice_ != VoiceId::kNone && !paused_ && output_->alive(voice_); }

void AudioSource::setVolume(float volume) {
  setup_.volume = volume;
  if (voice_ != VoiceId::kNone) output_->setVolume(voice_, volume);
}

}  // namespace quill
