#pragma once

#include "menus/result/count_tick.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"

namespace quill {

class systemScript;

/// The result screen's second phase: pours the game's experience into the level gauge. Each full gauge raises
/// the player's level and empties after a pause; what is left over goes on into the next. The store holds the
/// end of it already, so this only shows the way there.
class LevelPhase {
 public:
  struct Setup {
    /// The number display of the game's experience.
    Ref<GameObject> expObj;
    Ref<Image> levelGage;
    /// Carries the `levelScript`.
    Ref<GameObject> levelRoot;
    /// Where `levelUpEff` is made.
    Ref<GameObject> effPos;
    Template levelUpEff;
    Template levelUpSE;
  };

  LevelPhase(const Setup& setup, systemScript& store);

  void drawFirstFrame() const;
  void start() { splitExp(); }
  /// One frame of the gauge. True in the frame in which it comes to rest.
  bool levelGageDrawCalc();
  /// One frame of the pause after a level-up.
  void gageResetCalc();

 private:
  enum class State { kIdle, kFillingToLevelUp, kFillingToTarget, kPausing };

  void splitExp();
  void fillStep();
  void levelUp();
  void setFill(float fill);

  const Setup& setup_;
  systemScript& store_;
  /// Experience that has no place on the gauge yet.
  float getExp_;
  /// The level shown, and what it spans.
  int level_;
  float nextExp_;
  /// The gauge's fill, and where it will rest.
  float currentLevel_ = 0;
  float targetLevel_ = 0;
  State expFlag_ = State::kIdle;
  float resetTimer_ = 0;
  CountTick tick_{"levelGageSE"};
};

}  // namespace quill
