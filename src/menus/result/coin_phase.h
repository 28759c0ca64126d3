#pragma once

#include "menus/result/count_tick.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

class systemScript;

/// The result screen's last phase: counts the game's coins into the balance while a label counts them down.
/// The store has credited them already; this shows it.
class CoinPhase {
 public:
  struct Setup {
    /// The number displays of the game's coins and of the balance.
    Ref<GameObject> quillCoinsObj;
    Ref<GameObject> quillCoins2Obj;
    /// The label of the coins still to be added.
    Ref<GameObject> addCoins;
    Ref<Text> addCoinText;
    /// Heard when the coins have been counted in.
    Template coinSE;
  };

  CoinPhase(const Setup& setup, systemScript& store);

  void drawFirstFrame() const;
  /// Reads the game's coins from the store again, after a mission's reward.
  void getCoinsReCalc();
  void start() { coinFlag_ = true; }
  /// One frame of the count. True in the frame in which it ends.
  bool coinResultCalc();

  bool counted() const { return counted_; }

 private:
  void addCoinsCalc(int steps) const;
  void showBalance(int coins) const;

  const Setup& setup_;
  systemScript& store_;
  int getCoins_ = 0;
  /// The balance before the game.
  int balance_ = 0;
  /// The steps done (kaisu: count).
  int kaisu_ = 0;
  bool coinFlag_ = false;
  bool counted_ = false;
  CountTick tick_{"coinGet"};
};

}  // namespace quill
