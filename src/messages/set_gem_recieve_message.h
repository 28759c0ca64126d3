#pragma once

namespace quill {

/// What a line-up gem's panel can be told.
class SetGemRecieveMessage {
 public:
  /// Shows the gem.
  virtual void drawGems(int gemId) = 0;
  /// Hides the gem that is drawn above the screen, so that a notice can cover the panel.
  virtual void returnSortingOrder() = 0;

 protected:
  ~SetGemRecieveMessage() = default;
};

}  // namespace quill
