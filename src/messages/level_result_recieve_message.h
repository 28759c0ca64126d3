#pragma once

namespace quill {

/// What a slot of the level-up panel can be told.
class levelResultRecieveMessage {
 public:
  /// Starts turning its gem's experience into levels. The slot answers with `levelResultEnd`.
  virtual void expCalc() = 0;

 protected:
  ~levelResultRecieveMessage() = default;
};

}  // namespace quill
