#pragma once

namespace quill {

/// What the play field's background can be told.
class bgCtrlRecieveMessage {
 public:
  /// Zone mode starts.
  virtual void zoneStartCalc() = 0;
  /// Zone mode ends.
  virtual void zoneEndCalc() = 0;

 protected:
  ~bgCtrlRecieveMessage() = default;
};

}  // namespace quill
