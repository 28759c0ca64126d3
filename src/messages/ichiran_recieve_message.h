#pragma once

namespace quill {

/// What a cell of the list ("ichiran") of owned gems can be told.
class IchiranRecieveMessage {
 public:
  /// Shows the gem.
  virtual void drawGems(int gemId) = 0;
  /// Dims the cell and stops it taking taps.
  virtual void gemDisabled() = 0;
  /// Undoes `gemDisabled`.
  virtual void gemEnabled() = 0;

 protected:
  ~IchiranRecieveMessage() = default;
};

}  // namespace quill
