#pragma once

#include "messages/coin_gene_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

/// A burst of coins: asks the pool for them one by one, scattered around a point, and then destroys its
/// object.
class coinGeneScript : public Component, public CoinGeneRecieveMessage {
 public:
  /// The pool of the game's coins.
  explicit coinGeneScript(GameObject& coinPool) : coinPool_(coinPool) {}

  void getCoinsCalc(int count, Vec3 position) override;

  /// The coins still to be released, and where from.
  int left() const { return coinNums_ - coinCash_; }
  Vec3 from() const { return pos_; }

 private:
  void onUpdate() override;

  Ref<GameObject> coinPool_;
  Vec3 pos_{0, 0, 0};
  /// The coins to release, and those released so far. The emitter rides on the gem that paid them, so it is
  /// switched off while that gem is away, and goes on where it stopped when the gem is back. A gem that
  /// time-up keeps away for good leaves the rest to a new emitter.
  int coinNums_ = 0;
  int coinCash_ = 0;
  float coinTimer_ = 0;
};

}  // namespace quill
