/*
 * Switches between the purchase dialog and its odds panel, one of them showing at a time, and
 * fills in their texts whenever the object is enabled. listedGems stands apart and needs only the
 * tier's number.
 */
#include "collection/gem_box/deal_script.h"

#include <algorithm>

#include "collection/gem_box/tiers.h"
#include "collection/texts/gem_box_texts.h"
#include "collection/texts/gem_texts.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "platform/ui/text.h"

namespace quill {

void dealScript::onEnable() {
  // Comes before the language check, so the dialog is in front even when no texts can be written.
  hideHaishutu();
  const int language = setup_.sysCash->language;
  if (!isLanguage(language)) return;
  setText(*setup_.yesText, texts::kYes, language);
  setText(*setup_.noText, texts::kNo, language);
  setText(*setup_.closeText, texts::kClose, language);
  setText(*setup_.haishutuText, texts::kOdds, language);
  // Built from the title, which therefore has to be set first.
  setup_.kakurituRootText->text = setup_.haishutuText->text + '\n' + texts::kOddsVersion;
  for (const GemName& name : setup_.gemsText) name.text->text = gemTexts(name.gemId, language).value().name;
}

void dealScript::drawHaishutu() {
  setup_.kakuritu->setActive(true);
  setup_.dealObj->setActive(false);
}

void dealScript::hideHaishutu() {
  setup_.kakuritu->setActive(false);
  setup_.dealObj->setActive(true);
}

std::vector<int> listedGems(int tier) {
  const std::span<const int> drawn = tierNumbered(tier).gems;
  std::vector<int> gems(drawn.begin(), drawn.end());
  // false sorts before true, so the pair (false, 12) precedes (true, 3): special gems go last
  // whatever their id, and ids rise within each group.
  std::ranges::sort(gems, {}, [](int id) { return std::pair(familyOfGem(id) == GemFamily::kSpecial, id); });
  return gems;
}

}  // namespace quill
