#pragma once

namespace quill {

/// What the result screen's player-level number can be told.
class LevelRecieveMessage {
 public:
  /// Shows the number.
  virtual void ScoreCalc(float level) = 0;

 protected:
  ~LevelRecieveMessage() = default;
};

}  // namespace quill
