#include "host/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "host/audio/sound_file.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Returns what went wrong, or nothing.
std::string openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  // No change of format is allowed: the files are played as they are, and SDL converts the mix if it has to.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, AudioDevice::kBufferFrames, nullptr, 0) == 0)
    return {};
  std::string error = Mix_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return error;
}

}  // namespace

AudioDevice::AudioDevice() {
  std::string error = openMixer();
  if (error.empty()) return;
  logInfo("No audio device (" + error + "): playing without sound.");

  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  error = openMixer();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!error.empty()) throw FatalError("The sound system does not start: " + error);
}

AudioDevice::~AudioDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace quill
