/*
 * Spreads the count over at most 150 calls of `coinResultCalc`, which do nothing before `start`.
 * Only `kaisu_` moves during the count; the closing call shows the exact sum.
 */
#include "menus/result/coin_phase.h"

#include <algorithm>

#include "data/system_script.h"
#include "messages/score_recieve_message.h"
#include "platform/engine/scene.h"

namespace quill {
namespace {

/// Fewer coins than this are counted one by one.
constexpr int kMostSteps = 150;

}  // namespace

CoinPhase::CoinPhase(const Setup& setup, systemScript& store)
    : setup_(setup), store_(store), balance_(store.lastGame.QuillCoins) {
  setup.addCoins->setActive(false);
  getCoins_ = store.lastGame.coins;
}

void CoinPhase::getCoinsReCalc() { getCoins_ = store_.lastGame.coinsEarned(); }

void CoinPhase::drawFirstFrame() const {
  send(setup_.quillCoinsObj, &ScoreRecieveMessage::ScoreCalc, float(getCoins_));
  showBalance(balance_);
}

bool CoinPhase::coinResultCalc() {
  if (!coinFlag_ || counted_) return false;

  // No coins means no steps, so the divisions by `steps` are never reached and the first call ends
  // the count.
  const int steps = std::min(getCoins_, kMostSteps);
  if (kaisu_ < steps) {
    // Runs before `kaisu_` goes up, so the label opens at the full amount: 300 coins read +300,
    // then +298.
    addCoinsCalc(steps);
    ++kaisu_;
    // Whole-number division: 400 coins in 150 steps add 2 at a time.
    showBalance(balance_ + getCoins_ / steps * kaisu_);
    tick_.step(store_.platform().audio);
    return false;
  }

  setup_.addCoinText->text = "+0";
  setup_.addCoins->setActive(false);
  showBalance(balance_ + getCoins_);
  if (getCoins_ > 0) store_.scene().instantiate(setup_.coinSE);
  counted_ = true;
  return true;
}

void CoinPhase::addCoinsCalc(int steps) const {
  const float left = float(getCoins_) - float(getCoins_) / float(steps) * float(kaisu_);
  setup_.addCoins->setActive(true);
  setup_.addCoinText->text = '+' + std::to_string(static_cast<int>(left));
}

void CoinPhase::showBalance(int coins) const {
  send(setup_.quillCoins2Obj, &ScoreRecieveMessage::ScoreCalc, float(coins));
}

}  // namespace quill
