#pragma once

#include "messages/coin_pool_recieve_message.h"
#include "play/pools/object_pool.h"

namespace quill {

/// The coins of one game and the effects of their arrival, made when the pool is switched on and destroyed
/// when it is switched off. A request that finds none free is dropped. The pool's object lies at the world's
/// origin.
class coinObjPoolScript : public Component, public CoinPoolRecieveMessage {
 public:
  static constexpr int kPoolSize = 31;

  struct Setup {
    /// Where the effects play.
    Ref<GameObject> coinRoot;
    /// Both are built switched off, and the effect switches itself off when it has played.
    Template coinObj;
    Template coinEff;
  };

  explicit coinObjPoolScript(const Setup& setup)
      : coinRoot_(setup.coinRoot),
        coinObjects_(setup.coinObj, kPoolSize),
        coinEffCash_(setup.coinEff, kPoolSize) {}

  void OnCoin(Vec3 position) override { coinObjects_.play(position); }
  void OnCoinGetEff() override { coinEffCash_.play(); }

 private:
  void onEnable() override {
    coinObjects_.fill(object());
    coinEffCash_.fill(*coinRoot_);
  }
  void onDisable() override {
    coinObjects_.empty();
    coinEffCash_.empty();
  }

  Ref<GameObject> coinRoot_;
  ObjectPool coinObjects_;
  ObjectPool coinEffCash_;
};

}  // namespace quill
