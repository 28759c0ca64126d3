#pragma once

#include "messages/score_recieve_message.h"
#include "numbers/digit_row.h"

namespace quill {

/// The number display of every screen: up to nine digits with thousands separators, kept centred. It shows 0
/// each time it is switched on.
class scoreScript : public Component, public ScoreRecieveMessage {
 public:
  static constexpr int kPlaces = 9;

  struct Setup {
    /// Holds the digits and separators, and is moved sideways to centre them.
    Ref<GameObject> subRoot;
    DigitRow digits;
    Ref<GameObject> point_1;
    Ref<GameObject> point_2;
  };

  explicit scoreScript(Setup setup) : setup_(std::move(setup)) {}

  void ScoreCalc(float a) override;
  void minusNumCalc(float i, float a) override;

  long shown() const { return setup_.digits.shown(); }

  /// The running value of a count.
  float nowScore = 0;
  /// A count is running (keisan: calculation). Clearing it stops the count where it stands.
  bool keisanFlag = false;

 private:
  void onEnable() override { resetScoreCalc(); }
  void onUpdate() override { keisanCalc(); }

  void resetScoreCalc();
  void keisanCalc();

  Setup setup_;
  float targetNum = 0;
  /// The share of the count that one frame covers.
  float bunkatu = 0;
};

}  // namespace quill
