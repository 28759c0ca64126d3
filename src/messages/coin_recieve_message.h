#pragma once

namespace quill {

/// What a coin can be told.
class coinRecieveMessage {
 public:
  /// It is collected.
  virtual void coinCollisionCalc() = 0;

 protected:
  ~coinRecieveMessage() = default;
};

}  // namespace quill
