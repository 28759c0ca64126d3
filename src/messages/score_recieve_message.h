#pragma once

namespace quill {

/// What a number display takes.
class ScoreRecieveMessage {
 public:
  /// Shows the whole part of `a`. A value that nine digits cannot show changes nothing.
  virtual void ScoreCalc(float a) = 0;
  /// Counts from `i` to `i + a` in 70 frames.
  virtual void minusNumCalc(float i, float a) = 0;

 protected:
  ~ScoreRecieveMessage() = default;
};

}  // namespace quill
