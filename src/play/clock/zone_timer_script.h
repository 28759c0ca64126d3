#pragma once

#include "platform/engine/game_object.h"
#include "play/clock/clock_face.h"

namespace quill {

class tumScript;

/// Shows the time that a zone has left. It only shows it: the field measures the zone itself.
class zoneTimerScript : public Component {
 public:
  struct Setup {
    ClockFace face;
    /// The field's object.
    Ref<GameObject> Main;
  };

  explicit zoneTimerScript(Setup setup) : setup_(std::move(setup)) {}

  /// Set by the field when a zone starts, and again when a big burst starts it over.
  float nowTime = 0;

 private:
  void onEnable() override;
  void onUpdate() override;

  Setup setup_;
  Handle<tumScript> field_;
};

}  // namespace quill
