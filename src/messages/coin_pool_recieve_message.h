#pragma once

#include "platform/math.h"

namespace quill {

/// What the coin pool (tag "coinPool") can be told.
class CoinPoolRecieveMessage {
 public:
  /// Switches a free coin on there.
  virtual void OnCoin(Vec3 position) = 0;
  /// Switches on a free effect for a collected coin.
  virtual void OnCoinGetEff() = 0;

 protected:
  ~CoinPoolRecieveMessage() = default;
};

}  // namespace quill
