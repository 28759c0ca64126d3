#pragma once

namespace quill {

/// What the game clock can be told.
class TimeRecieveMessage {
 public:
  /// Redraws the clock from its time.
  virtual void resetTimerCalc() = 0;
  /// Lets the clock run, and end the game, again for the extra time.
  virtual void extraCalc() = 0;

 protected:
  ~TimeRecieveMessage() = default;
};

}  // namespace quill
