/*
 * Shows the stored settings on the panel a moment after it opens, and releases the old language
 * button when another is chosen.
 */
#include "screens/settings/config_script.h"

#include "data/language.h"

namespace quill {
namespace {

constexpr float kSetUpDelay = 0.1f;

}  // namespace

void configScript::onEnable() {
  after(kSetUpDelay, [this] { setUp(); });
}

void configScript::setUp() {
  const systemScript& store = *refs_.sysCash;
  (store.pushFlag ? refs_.pushOn : refs_.pushOff)->setTrigger("Pressed");
  selCash = store.language;
  if (isLanguage(selCash)) refs_.languageButtons.at(std::size_t(selCash))->setTrigger("Pressed");
  refs_.bgmGage->setValue(store.bgm);
  refs_.seGage->setValue(store.se);
}

void configScript::DisableSelected(int language) {
  if (language == selCash) return;
  if (isLanguage(selCash)) refs_.languageButtons.at(std::size_t(selCash))->setTrigger("Off");
  // Read from the store and not from the argument, so the store must hold the new language before
  // this is called.
  selCash = refs_.sysCash->language;
}

}  // namespace quill
