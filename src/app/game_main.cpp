/*
 * Starts the game: sets up the window, saves, sound, backend and ads, hands them to the engine,
 * opens the first scene and stays in the window's loop until it returns. A standard exception on
 * the way is reported and becomes a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "app/built_settings.h"
#include "host/ads/built_in_ads.h"
#include "host/asset_folder.h"
#include "host/audio/mixer_output.h"
#include "host/backend/make_backend.h"
#include "host/memory.h"
#include "host/save/save_file.h"
#include "host/user_folder.h"
#include "host/window/window.h"
#include "platform/engine/engine.h"
#include "scenes/scenes.h"

namespace quill {
namespace {

void play() {
  const Settings settings = builtSettings();
  Window window;
  const auto folder = userFolder();
  SaveFile saves(folder, settings.savePassword);
  MixerOutput audio(assetFolder() / "sounds");
  const auto backend = makeBackend(settings, folder);
  BuiltInAds ads;

  // Made after everything it is given, so it is destroyed before them. The seed is drawn afresh at
  // each start.
  Engine engine({settings, window, audio, *backend, ads, saves}, std::random_device()());
  addScenes(engine);
  engine.openScene("loading");
  window.run(engine);
}

}  // namespace
}  // namespace quill

int main() {
  quill::returnLargeBlocks();
  try {
    quill::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    quill::reportFailure(failure.what());
    return EXIT_FAILURE;
  }
}
