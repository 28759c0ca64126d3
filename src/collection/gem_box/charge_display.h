#pragma once

#include "platform/engine/game_object.h"

namespace quill {

class Text;

/// Shows the price of a box leaving the purse: the balance counts down while a label beside it counts off
/// what is still to go. It only shows; the coins are gone at once.
class ChargeDisplay {
 public:
  struct Setup {
    /// The number display of the balance.
    Ref<GameObject> quillCoinsObj;
    Ref<GameObject> addCoinObj;
    Ref<Text> addCoinText;
  };

  explicit ChargeDisplay(Setup setup) : setup_(std::move(setup)) {}

  void start(int balanceBefore);
  /// Once a frame.
  void step();
  /// Ends the count, wherever it stands, on the new balance.
  void finish();
  void showBalance(int coins) const;

 private:
  Setup setup_;
  int currentCoins_ = 0;
  int targetCoins_ = 0;
  /// The steps done ("kaisu", count).
  int kaisu_ = 0;
  bool coinFlag_ = false;
};

}  // namespace quill
