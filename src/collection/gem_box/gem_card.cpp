/*
 * Fills and shows the card for a drawn gem. The texts and the choice of lines depend only on the
 * gem and its Prize, so describe and prepare can run while the card is hidden, and show then sends
 * the score figures. Prepare must come before show, which does not choose lines itself.
 */
#include "collection/gem_box/gem_card.h"

#include <cmath>

#include "collection/texts/gem_texts.h"
#include "messages/score_recieve_message.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

void GemCard::describe(int gemId, int language) const {
  const std::optional<GemTexts> texts = gemTexts(gemId, language);
  if (!texts) return;
  gemName->text = texts->cardName;
  gemType->text = texts->type;
  skillText->text = texts->skillName;
  skillExplanatoryText->text = texts->cardSkillInfo;
  skillIconImg->sprite = skillIcon(gemId);
}

void GemCard::prepare(const Prize& prize) {
  const bool isNew = prize.kind == Prize::Kind::kNewGem;
  newImg->setActive(isNew);
  baseScoreObj->setActive(isNew);
  ScoreUpObj->setActive(!isNew);
  for (const Change* line : {&skillRankUpObj, &magUpObj}) {
    line->root->setActive(!isNew);
    line->normalDraw->setActive(prize.skillRank < kMaxSkillRank);
    line->maxDraw->setActive(prize.skillRank == kMaxSkillRank);
  }
  // The figures below belong to the "before, after" lines, which only a rank-up short of the top
  // displays.
  if (prize.kind != Prize::Kind::kRankUp || prize.skillRank == kMaxSkillRank) return;
  skillRankUpObj.originalNumImg.show(prize.skillRank - 1);
  skillRankUpObj.newNumImg.show(prize.skillRank);
  // Rounded, since a float 1.3 times 10 may fall just under 13. That bonus shows 12 tenths before
  // and 13 after.
  const long tenths = std::lround(prize.mag * 10);
  magUpObj.originalNumImg.show(tenths - 1);
  magUpObj.newNumImg.show(tenths);
}

void GemCard::show(const Prize& prize) const {
  kaisetuUI->setActive(true);
  const float after = std::ceil(prize.gemBaseScore * prize.mag);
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
