/*
 * Plays the payment for a box as a count of 120 steps, one for each call of step, and the call
 * after them finishes it. start has to come first, as it sets the balance that finish lands on.
 */
#include "collection/gem_box/charge_display.h"

#include "collection/gem_box/tiers.h"
#include "messages/score_recieve_message.h"
#include "platform/ui/text.h"

namespace quill {
namespace {

constexpr int kSteps = 120;

std::string stillToGo(int stepsDone) {
  // As a float, the price divides without loss of the fraction; only the result is cut to a whole
  // number. After 60 steps half the price is left.
  constexpr auto kPrice = float(kGemBoxPrice);
  return '-' + std::to_string(int(kPrice - kPrice / kSteps * float(stepsDone)));
}

}  // namespace

void ChargeDisplay::start(int balanceBefore) {
  currentCoins_ = balanceBefore;
  targetCoins_ = balanceBefore - kGemBoxPrice;
  kaisu_ = 0;
  coinFlag_ = true;
  setup_.addCoinText->text = stillToGo(0);
  setup_.addCoinObj->setActive(true);
}

void ChargeDisplay::step() {
  if (!coinFlag_) return;
  if (kaisu_ == kSteps) {
    finish();
    return;
  }
  // Whole-number division may drop a remainder, which finish makes up by showing the exact target.
  currentCoins_ -= kGemBoxPrice / kSteps;
  showBalance(currentCoins_);
  setup_.addCoinText->text = stillToGo(kaisu_++);
}

void ChargeDisplay::finish() {
  showBalance(targetCoins_);
  setup_.addCoinText->text = "+0";
  setup_.addCoinObj->setActive(false);
  coinFlag_ = false;
}

void ChargeDisplay::showBalance(int coins) const {
  send(setup_.quillCoinsObj, &ScoreRecieveMessage::ScoreCalc, float(coins));
}

}  // namespace quill
