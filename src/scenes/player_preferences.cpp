/*
 * On being enabled and on every update, brings the store's two volumes to the audio buses and its
 * language to the scene.
 */
#include "scenes/player_preferences.h"

#include "data/language.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/scene.h"

namespace quill {

void PlayerPreferences::apply() {
  const auto follow = [this](Bus bus, std::optional<float>& applied, float wanted) {
    // An empty optional equals no number, so the first call sets the bus even for a volume of 0.
    if (applied == wanted) return;
    applied = wanted;
    platform().audio.setBusVolume(bus, wanted);
  };
  follow(Bus::kMusic, music_, store_->bgm);
  follow(Bus::kEffects, effects_, store_->se);
  // A language without a tag leaves the locale as it is.
  if (const auto tag = kLocaleTags.in(store_->language)) scene().locale = *tag;
}

}  // namespace quill
