#include <malloc.h>

#include <cstdlib>
#include <random>

#include "app/built_settings.h"
#include "host/ads/built_in_ads.h"
#include "host/asset_folder.h"
#include "host/audio/mixer_output.h"
#include "host/backend/make_backend.h"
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

  Engine engine({settings, window, audio, *backend, ads, saves}, std::random_device()());
  addScenes(engine);
  engine.openScene("loading");
  window.run(engine);
}

}  // namespace
}  // namespace quill

int main() {
  // A rasterised picture is freed once the driver has its copy. Left to itself, the allocator would keep that
  // memory for good; a block this large or larger goes back to the system when it is freed.
  constexpr int kSmallestReturned = 96 << 10;
  mallopt(M_MMAP_THRESHOLD, kSmallestReturned);
  try {
    quill::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    quill::reportFailure(failure.what());
    return EXIT_FAILURE;
  }
}
