#pragma once

namespace quill {

/// What the merge count on a gem takes.
class MnumDrawRecieveMessage {
 public:
  /// Shows `i`, from 0 to 999.
  virtual void drawMnumCalc(int i) = 0;

 protected:
  ~MnumDrawRecieveMessage() = default;
};

}  // namespace quill
