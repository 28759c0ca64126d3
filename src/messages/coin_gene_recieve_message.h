#pragma once

#include "platform/math.h"

namespace quill {

/// What a coin emitter can be told.
class CoinGeneRecieveMessage {
 public:
  /// Releases `count` coins around `position`.
  virtual void getCoinsCalc(int count, Vec3 position) = 0;

 protected:
  ~CoinGeneRecieveMessage() = default;
};

}  // namespace quill
