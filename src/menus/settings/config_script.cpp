/*
 * Fills the panel's controls from the store after a short delay, and remembers in selCash which
 * language button is pressed, so that a later change can release it.
 */
#include "menus/settings/config_script.h"

#include "data/language.h"

namespace quill {
namespace {

constexpr float kSetUpDelay = 0.1f;

}  // namespace

void configScript::onEnable() {
  after(kSetUpDelay, [this] { setUp(); });
}

void configScript::setUp() {
  const systemScript& store = *setup_.sysCash;
  (store.pushFlag ? setup_.pushOn : setup_.pushOff)->setTrigger("Pressed");
  selCash = store.language;
  if (isLanguage(selCash)) setup_.languageButtons.at(std::size_t(selCash))->setTrigger("Pressed");
  setup_.bgmGage->setValue(store.bgm);
  setup_.seGage->setValue(store.se);
}

void configScript::DisableSelected(int language) {
  // The selected language keeps its button pressed when it is chosen again.
  if (language == selCash) return;
  if (isLanguage(selCash)) setup_.languageButtons.at(std::size_t(selCash))->setTrigger("Off");
  selCash = setup_.sysCash->language;
}

}  // namespace quill
