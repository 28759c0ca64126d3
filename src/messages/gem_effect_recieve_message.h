#pragma once

namespace quill {

/// What an effect that a gem has just made can be told.
class GemEffectRecieveMessage {
 public:
  /// Takes after the gem of that id.
  virtual void takeAfter(int gemId) = 0;

 protected:
  ~GemEffectRecieveMessage() = default;
};

}  // namespace quill
