#pragma once

namespace quill {

/// What the daily-mission panel can be told.
class MissionRecieveMessage {
 public:
  /// Checks the current mission, then starts the result screen's coin count-up.
  virtual void missionCalc() = 0;

 protected:
  ~MissionRecieveMessage() = default;
};

}  // namespace quill
