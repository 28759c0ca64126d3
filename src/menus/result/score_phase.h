#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

class systemScript;
struct GameOutcome;

/// The result screen's first phase: shows the bonuses on the game's score and counts it up to the final
/// score, which is a new record if it passes the best.
class ScorePhase {
 public:
  struct Setup {
    /// Number displays.
    Ref<GameObject> finalScoreObj;
    Ref<GameObject> highScoreObj;
    Ref<GameObject> levelBObj;
    Ref<GameObject> itemBObj;
    /// The marker of a new record.
    Ref<GameObject> newRecord;
    /// The sparkle (tincle: twinkle) behind the final score, one unit large.
    Ref<GameObject> tincle0Obj;
    Ref<Text> resultText;
    Ref<Text> newRecordText;
    Ref<Text> highScoreText;
    Ref<Text> levelBonusText;
    Ref<Text> itemBtxt;
  };

  /// Takes the finished game from the store.
  ScorePhase(const Setup& setup, const systemScript& store);

  void drawFirstFrame() const;
  /// One frame of the count. True in the frame in which it ends.
  bool getNumCalc();

  /// The final score, if it is above the best that was stored.
  std::optional<int> newRecord() const;

 private:
  void show(float score) const;

  const Setup& setup_;
  const GameOutcome& game_;
  float currentScore_ = 0;
  bool scoreFlag_ = false;
};

}  // namespace quill
