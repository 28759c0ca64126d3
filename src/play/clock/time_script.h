#pragma once

#include "messages/time_recieve_message.h"
#include "platform/engine/game_object.h"
#include "play/clock/clock_face.h"

namespace quill {

class tumScript;
class UIScript;

/// The game clock. It counts down only while a chain is in hand or a shake is under way, at a fifth of its
/// speed in zone mode, and at zero it ends the game, once. It has to be switched on before the field, which
/// arms it.
class timeScript : public Component, public TimeRecieveMessage {
 public:
  static constexpr float kGameSeconds = 24;
  /// The countdown cue sounds from here down to the last second.
  static constexpr float kCountdownFrom = 6;

  struct Setup {
    ClockFace face;
    /// On while the clock counts down.
    Ref<GameObject> timeEff;
    /// The objects of the field, the store and the play screen.
    Ref<GameObject> Main;
    Ref<GameObject> sysObj;
    Ref<GameObject> gameUI;
    Template cdSE;
    Template endSE;
  };

  explicit timeScript(Setup setup) : setup_(std::move(setup)) {}

  /// Whether the clock may run.
  bool startFlag = false;
  /// The seconds left. Setting it to 0 ends the game.
  float nowTime = 0;

  /// Redraws the clock from `nowTime`.
  void resetTimerCalc() override;
  /// Lets a clock that has run out run, and end the game, once more.
  void extraCalc() override;
  /// For developers: freezes the clock, or lets it go again.
  void TimeFlagCalc() { debugFlag_ = !debugFlag_; }

 private:
  void onEnable() override;
  void onUpdate() override;

  void countDown(float elapsed);
  void cue(float elapsed);
  void timeUp();

  Setup setup_;
  Handle<tumScript> field_;
  Handle<UIScript> screen_;
  /// The time-up has been handled.
  bool countFlag_ = false;
  bool debugFlag_ = false;
  float cdTimer_ = 0;
};

}  // namespace quill
