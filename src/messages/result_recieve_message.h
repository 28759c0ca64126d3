#pragma once

namespace quill {

/// What the result screen can be told.
class ResultRecieveMessage {
 public:
  /// A mission's reward has been added: reads the game's coins again.
  virtual void getCoinsReCalc() = 0;
  /// Shows the error panel.
  virtual void drawWarningCalc() = 0;
  /// The mission has been checked, and celebrated if it was cleared: starts the coin count-up.
  virtual void startCoinPhase() = 0;

 protected:
  ~ResultRecieveMessage() = default;
};

}  // namespace quill
