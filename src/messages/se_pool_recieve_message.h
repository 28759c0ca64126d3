#pragma once

namespace quill {

/// What the pool of merge sounds can be told.
class sePoolRecieveMessage {
 public:
  /// Plays a merge sound.
  virtual void mergeSECalc() = 0;
  /// Plays a big gem's merge sound.
  virtual void HmergeSECalc() = 0;

 protected:
  ~sePoolRecieveMessage() = default;
};

}  // namespace quill
