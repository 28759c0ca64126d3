#pragma once

namespace quill {

/// The balance on display while it runs down after a payment.
class CoinCountDown {
 public:
  static constexpr int kFrames = 30;

  /// Replaces a count that is still running.
  void start(int balanceBefore, int cost) {
    currentCoins = balanceBefore;
    MinusCoins = cost / kFrames;
    frame_ = 0;
    coinCalcFlag = true;
  }
  void stop() { coinCalcFlag = false; }
  bool running() const { return coinCalcFlag; }

  /// What to show in this frame. The steps are rounded down, so the count ends with a jump to `balance`.
  int next(int balance) {
    if (frame_++ < kFrames) return currentCoins -= MinusCoins;
    stop();
    return balance;
  }

 private:
  bool coinCalcFlag = false;
  int currentCoins = 0;
  int MinusCoins = 0;
  int frame_ = 0;
};

}  // namespace quill
