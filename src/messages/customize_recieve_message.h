#pragma once

namespace quill {

/// What the customize screen (tag "custom") can be told.
class CustomizeRecieveMessage {
 public:
  /// Redraws the gem's list cell after a level-up.
  virtual void levelRefresh(int gemId) = 0;
  /// Puts the gem into that line-up slot.
  virtual void changeGemCalc(int slot, int gemId) = 0;
  /// Selects a line-up slot.
  virtual void selectCalc(int slot) = 0;
  /// Draws the gem list again.
  virtual void redrawCalc() = 0;
  /// Opens the gem's information panel.
  virtual void DrawInformation(int gemId) = 0;
  /// Opens the notice that the coins are not enough.
  virtual void emptyCoinsCalc() = 0;

 protected:
  ~CustomizeRecieveMessage() = default;
};

}  // namespace quill
