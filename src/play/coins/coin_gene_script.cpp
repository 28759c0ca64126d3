/*
 * Counts frames up to a short interval, asks the pool for one scattered coin each time, and
 * destroys its object after the last.
 */
#include "play/coins/coin_gene_script.h"

#include "messages/coin_pool_recieve_message.h"

namespace quill {
namespace {

constexpr float kCoinCreateTime = 0.04f;
constexpr float kScatter = 0.8f;

}  // namespace

void coinGeneScript::getCoinsCalc(int count, Vec3 position) {
  coinNums_ = count;
  pos_ = position;
}

void coinGeneScript::onUpdate() {
  // A count of zero or less releases nothing and leaves the object in place.
  if (coinNums_ <= 0) return;
  coinTimer_ += kFrameTime;
  if (coinTimer_ <= kCoinCreateTime) return;
  coinTimer_ = 0;

  const float randX = random().within(-kScatter, kScatter);
  const float randY = random().within(-kScatter, kScatter);
  send(coinPool_, &CoinPoolRecieveMessage::OnCoin, pos_ + Vec3(randX, randY, 0));
  if (++coinCash_ == coinNums_) object().destroy();
}

}  // namespace quill
