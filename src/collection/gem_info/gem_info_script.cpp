/*
 * Fills the detail panel for one gem from two sources: fixed texts looked up by id and language,
 * and the player's own figures from the gem's record. Switching the panel on blanks the gem, and
 * drawCalc then fills everything. Closing only triggers the clip, and endCalc switches the panel
 * off.
 */
#include "collection/gem_info/gem_info_script.h"

#include <fmt/core.h>

#include <cmath>

#include "collection/texts/gem_labels.h"
#include "collection/texts/gem_texts.h"
#include "data/gem_ids.h"
#include "data/language.h"
#include "data/system_script.h"
#include "platform/animation/animator.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {
namespace {

/// 1.1 and 2, not 1.10000002 and 2.0.
std::string shortest(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

void gemInfoScript::onEnable() { setup_.gem->show(GemView::kNothing); }

void gemInfoScript::drawCalc(int gemId) {
  // Tested before anything is looked up, because drawLangCalc uses the id directly to reach the
  // gem's record.
  if (!isGemId(gemId)) {
    setup_.gem->show(GemView::kNothing);
    return;
  }
  setup_.gem->show(gemId);
  setup_.glowObj->colour = setup_.glowColour(gemId);
  setup_.skillImg->sprite = skillIcon(gemId);
  drawGemName(gemId);
  drawLangCalc(gemId);
}

void gemInfoScript::drawGemName(int gemId) {
  const std::optional<GemTexts> texts = gemTexts(gemId, setup_.sysCash->language);
  if (!texts) return;
  setup_.nameText->text = texts->name;
  setup_.typeText->text = texts->type;
  setup_.skillnameText->text = texts->skillName;
  setup_.gradeText->text = texts->grade;
  setup_.skillInfoText->text = texts->skillInfo;
}

void gemInfoScript::drawLangCalc(int gemId) {
  const int language = setup_.sysCash->language;
  // The lambda below dereferences the label for this language without a test, so an unknown
  // language has to stop here.
  if (!isLanguage(language)) return;
  const auto line = [language](const Localized& label, const std::string& value, const char* sign = "") {
    const std::string word(*label.in(language));
    // Arabic puts the figure before the word; the others read like "LV : 5".
    return language == kArabic ? value + " : " + word : word + " : " + sign + value;
  };
  const Gems_s& gem = setup_.sysCash->gemData[gemId];
  setup_.lvText->text = line(gem_labels::kLevel, std::to_string(gem.GemLevel));
  setup_.nextText->text = line(gem_labels::kNextLevel, std::to_string(gem.exp) + '/' + shortest(gem.nextExp));
  // Rounded up, as on the card, so both show the same score for the same gem.
  setup_.scoreText->text = line(gem_labels::kScore, shortest(std::ceil(gem.baseScore * gem.magnification)));
  setup_.skillrankText->text = line(gem_labels::kSkillRank, std::to_string(gem.skillRank));
  setup_.rankBonusText->text = line(gem_labels::kRankBonus, shortest(gem.magnification), "x");
}

void gemInfoScript::CloseButtonCalc() { setup_.animator->setTrigger("end"); }

void gemInfoScript::endCalc() {
  setup_.blurImg->setActive(false);
  object().setActive(false);
}

}  // namespace quill
