/*
 * Fills the card that presents a gem prize: describe sets its texts and icon, prepare picks the
 * parts that suit the kind of prize, and show opens the card and sends it the scores. The methods
 * are const because they change only the objects the card points to.
 */
#include "collection/box/gem_card.h"

#include <fmt/core.h>

#include <cmath>

#include "collection/texts/gem_texts.h"
#include "messages/score_recieve_message.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

void GemCard::describe(int gemId, int language) const {
  const std::optional<GemTexts> texts = gemTexts(gemId, language);
  // Without texts for this gem and language, the card keeps what it showed before.
  if (!texts) return;
  gemName->text = texts->cardName;
  gemType->text = texts->type;
  skillText->text = texts->skillName;
  skillExplanatoryText->text = texts->cardSkillInfo;
  skillIconImg->sprite = skillIcon(gemId);
}

void GemCard::prepare(const Prize& prize) const {
  const bool isNew = prize.kind == Prize::Kind::kNewGem;
  newImg->setActive(isNew);
  baseScoreObj->setActive(isNew);
  ScoreUpObj->setActive(!isNew);
  for (const Change* line : {&skillRankUp, &magUp}) {
    line->root->setActive(!isNew);
    line->normalDraw->setActive(prize.skillRank < kMaxSkillRank);
    line->maxDraw->setActive(prize.skillRank == kMaxSkillRank);
  }
  // Other kinds have no earlier rank to compare with, so their numbers stay as they are.
  if (prize.kind != Prize::Kind::kRankUp) return;

  // The prize holds the values after the rise, so a prize of rank 3 shows 2 and 3.
  skillRankUp.originalNum->text = std::to_string(prize.skillRank - 1);
  skillRankUp.newNum->text = std::to_string(prize.skillRank);
  magUp.originalNum->text = fmt::format("×{:.1f}", prize.mag - kBonusPerRank);
  magUp.newNum->text = fmt::format("×{:.1f}", prize.mag);
}

void GemCard::show(const Prize& prize) const {
  kaisetuUI->setActive(true);
  const float after = std::ceil(prize.gemBaseScore * prize.mag);
  // Without a rise both numbers are equal.
  const float before =
      prize.kind == Prize::Kind::kRankUp ? prize.gemBaseScore * (prize.mag - kBonusPerRank) : after;
  send(baseScoreNum, &ScoreRecieveMessage::ScoreCalc, prize.gemBaseScore);
  send(baseScoreOriginalNum, &ScoreRecieveMessage::ScoreCalc, before);
  send(baseScoreNewNum, &ScoreRecieveMessage::ScoreCalc, after);
}

void GemCard::hide() const {
  kaisetuUI->setActive(false);
  newImg->setActive(false);
}

}  // namespace quill
