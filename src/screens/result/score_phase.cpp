/*
 * Counts the final score up on the result screen and stores a new record when the count ends. The
 * constructor works out the bonuses and the total, and keeps the old record in `highScore_` for
 * every comparison during the count. getNumCalc advances one step per call and draws through show,
 * which takes the record display along once the old record is passed.
 */
#include "screens/result/score_phase.h"

#include <algorithm>

#include "data/experience.h"
#include "data/system_script.h"
#include "messages/score_recieve_message.h"
#include "screens/result/result_texts.h"

namespace quill {
namespace {

constexpr float kItemBonusShare = 0.15f;
/// The share of the final score that one frame counts.
constexpr float kCountShare = 0.02f;
constexpr float kSparkleHeight = 189;

// The bounds are exclusive and tried from the top: 1,000,000 gives 365, 9,999 gives 310 and 0
// gives 210.
float sparkleWidth(float score) {
  if (score > 100'000'000.f) return 390;
  if (score > 999'999) return 365;
  if (score > 9'999) return 320;
  return score > 0 ? 310 : 210;
}

}  // namespace

// Members are initialized in the order of their declaration, so `finalScore_` must be declared
// after both bonuses.
ScorePhase::ScorePhase(const Setup& setup, systemScript& store)
    : setup_(setup),
      store_(store),
      highScore_(store.highScore),
      levelBonus_(levelBonusOf(store.level, store.lastScoreCash)),
      itemBonus_(store.item3Flag ? store.lastScoreCash * kItemBonusShare : 0),
      finalScore_(store.lastScoreCash + levelBonus_ + itemBonus_) {
  setup.newRecord->setActive(false);
  setup.tincle0Obj->setActive(true);
  setText(*setup.resultText, texts::kResult, store.language);
  setText(*setup.newRecordText, texts::kNewRecord, store.language);
  setText(*setup.highScoreText, texts::kHighScore, store.language);
  setText(*setup.levelBonusText, texts::kLevelBonus, store.language);
  setText(*setup.itemBtxt, store.item3Flag ? texts::kItemBonus : texts::kNoItemBonus, store.language);
}

void ScorePhase::drawFirstFrame() const {
  send(setup_.highScoreObj, &ScoreRecieveMessage::ScoreCalc, highScore_);
  send(setup_.levelBObj, &ScoreRecieveMessage::ScoreCalc, levelBonus_);
  send(setup_.itemBObj, &ScoreRecieveMessage::ScoreCalc, itemBonus_);
  setup_.tincle0Obj->scale = {sparkleWidth(finalScore_), kSparkleHeight, 1};
}

bool ScorePhase::getNumCalc() {
  if (scoreFlag_) return false;
  if (currentScore_ < finalScore_) {
    // The sum of the steps can pass the final score, and must not pass the record with it.
    const float scoreBunkatu = finalScore_ * kCountShare;
    currentScore_ = std::min(currentScore_ + scoreBunkatu, finalScore_);
    show(currentScore_);
    return false;
  }
  // Tests whether there is a record, not its value. Equalling the old record does not count.
  if (newRecord()) store_.highScore = finalScore_;
  // Makes the `true` below a signal that is given once.
  scoreFlag_ = true;
  return true;
}

void ScorePhase::show(float score) const {
  send(setup_.finalScoreObj, &ScoreRecieveMessage::ScoreCalc, score);
  if (score <= highScore_) return;
  setup_.newRecord->setActive(true);
  send(setup_.highScoreObj, &ScoreRecieveMessage::ScoreCalc, score);
}

std::optional<int> ScorePhase::newRecord() const {
  if (finalScore_ <= highScore_) return std::nullopt;
  return static_cast<int>(finalScore_);
}

}  // namespace quill
