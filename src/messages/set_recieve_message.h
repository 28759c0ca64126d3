#pragma once

namespace quill {

/// What a slot button of the line-up can be told.
class SetRecieveMessage {
 public:
  /// Hides the selection mark.
  virtual void visibleSelectEff() = 0;
  /// Shows the gem and puts it into the button's slot.
  virtual void drawGems(int gemId) = 0;
  /// Hides the selection mark and tells the screen that no slot is selected.
  virtual void disabledSelectCalc() = 0;
  /// Shows the selection mark.
  virtual void selectEnabled() = 0;
  /// Hides the selection mark.
  virtual void selectDisabled() = 0;

 protected:
  ~SetRecieveMessage() = default;
};

}  // namespace quill
