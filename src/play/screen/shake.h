#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace quill {

/// The shake button's kick: for a tenth of a second the effector pushes the gems apart.
class Shake {
 public:
  static constexpr float kPushingForce = 12;
  static constexpr float kRestingForce = -3;

  struct Setup {
    /// It takes taps only while the game runs.
    Ref<Button> button;
    /// The object with the point effector.
    Ref<GameObject> grav;
    Ref<GameObject> shakeRoot;
    Template buttonEff;
    Template shuffleSE;
  };

  explicit Shake(Setup setup) : setup_(std::move(setup)) {}

  bool underWay() const { return underWay_; }
  /// Does nothing during a shake.
  void start();
  void step();
  /// Back to rest at once.
  void stop();
  /// Lets the button take taps, or not.
  void takeTaps(bool on) { setup_.button->interactable = on; }

 private:
  Setup setup_;
  bool underWay_ = false;
  float shakeTimer_ = 0;
};

}  // namespace quill
