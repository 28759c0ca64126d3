#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"

namespace quill::kit {

/// Plays the sound when it is instantiated, and removes itself afterwards.
Template sound(const std::string& name);
/// A loop on the music bus that plays while `parent` is active.
AudioSource& music(GameObject& parent, const std::string& name, bool playOnEnable = true);

}  // namespace quill::kit
