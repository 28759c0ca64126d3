#pragma once

namespace quill {

/// What the gem information panel can be told.
class GemInfoRecieveMessage {
 public:
  /// Shows the gem.
  virtual void drawCalc(int gemId) = 0;

 protected:
  ~GemInfoRecieveMessage() = default;
};

}  // namespace quill
