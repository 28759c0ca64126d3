/*
 * Draws the bonuses and the old record once, then counts the final score up by a fixed share for
 * each call of getNumCalc, until one call returns true. While the count is above the stored
 * record, the record display climbs with it and the marker shows. The phase keeps references to
 * the setup and to the store's last game, so both must outlive it.
 */
#include "menus/result/score_phase.h"

#include <algorithm>

#include "data/system_script.h"
#include "menus/texts/result_texts.h"
#include "messages/score_recieve_message.h"

namespace quill {
namespace {

/// The share of the final score that one frame counts.
constexpr float kCountShare = 0.02f;
constexpr float kSparkleHeight = 189;

// The bounds themselves belong to the lower step: 100,000,000 gives 365 and 9,999 gives 310, while
// 10,000 gives 320.
float sparkleWidth(float score) {
  if (score > 100'000'000.f) return 390;
  if (score > 999'999) return 365;
  if (score > 9'999) return 320;
  return score > 0 ? 310 : 210;
}

}  // namespace

ScorePhase::ScorePhase(const Setup& setup, const systemScript& store) : setup_(setup), game_(store.lastGame) {
  setup.newRecord->setActive(false);
  setup.tincle0Obj->setActive(true);
  setText(*setup.resultText, texts::kResult, store.language);
  setText(*setup.newRecordText, texts::kNewRecord, store.language);
  setText(*setup.highScoreText, texts::kHighScore, store.language);
  setText(*setup.levelBonusText, texts::kLevelBonus, store.language);
  setText(*setup.itemBtxt, store.item3Flag ? texts::kItemBonus : texts::kNoItemBonus, store.language);
}

void ScorePhase::drawFirstFrame() const {
  send(setup_.highScoreObj, &ScoreRecieveMessage::ScoreCalc, game_.highScore);
  send(setup_.levelBObj, &ScoreRecieveMessage::ScoreCalc, game_.levelBonus);
  send(setup_.itemBObj, &ScoreRecieveMessage::ScoreCalc, game_.itemBonus);
  setup_.tincle0Obj->scale = {sparkleWidth(game_.finalScore), kSparkleHeight, 1};
}

bool ScorePhase::getNumCalc() {
  // Keeps the end from being reported twice; later calls return false.
  if (scoreFlag_) return false;
  // A final score of 0 skips the count and ends in the first call.
  if (currentScore_ < game_.finalScore) {
    // The sum of the steps can pass the final score, and must not pass the record with it.
    const float scoreBunkatu = game_.finalScore * kCountShare;
    currentScore_ = std::min(currentScore_ + scoreBunkatu, game_.finalScore);
    show(currentScore_);
    return false;
  }
  scoreFlag_ = true;
  return true;
}

void ScorePhase::show(float score) const {
  send(setup_.finalScoreObj, &ScoreRecieveMessage::ScoreCalc, score);
  // A tie with the record is not a new one.
  if (score <= game_.highScore) return;
  setup_.newRecord->setActive(true);
  send(setup_.highScoreObj, &ScoreRecieveMessage::ScoreCalc, score);
}

std::optional<int> ScorePhase::newRecord() const { return game_.newRecord(); }

}  // namespace quill
