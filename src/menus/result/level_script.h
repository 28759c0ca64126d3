#pragma once

#include "messages/level_recieve_message.h"
#include "numbers/digit_row.h"

namespace quill {

/// The player's level in up to three digits, which shrink as they grow in number. Each time it is switched on
/// it shows the level at which the last game began.
class levelScript : public Component, public LevelRecieveMessage {
 public:
  /// The distance between digits that the centring is measured for, with the tens in the middle.
  static constexpr float kPitch = 31;

  struct Setup {
    Ref<GameObject> Sys;
    /// Holds the digits.
    Ref<GameObject> subRoot;
    DigitRow digits;
  };

  explicit levelScript(Setup setup) : setup_(std::move(setup)) {}

  /// A level that three digits cannot show changes nothing.
  void ScoreCalc(float level) override;

  long shown() const { return setup_.digits.shown(); }

 private:
  void onEnable() override;

  Setup setup_;
};

}  // namespace quill
