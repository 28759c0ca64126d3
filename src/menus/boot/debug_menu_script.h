/*
 * Keeps one object hidden from its start and flips it at each call of `debugButton`, with the
 * object's own active flag as the only state.
 */
#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// Shows and hides the developer's controls.
class debugMenuScript : public Component {
 public:
  struct Setup {
    Ref<GameObject> debugButtonObj;
  };

  explicit debugMenuScript(Setup setup) : debugButtonObj(std::move(setup.debugButtonObj)) {}

  void debugButton() { debugButtonObj->setActive(!debugButtonObj->activeSelf()); }

 private:
  void onStart() override { debugButtonObj->setActive(false); }

  Ref<GameObject> debugButtonObj;
};

}  // namespace quill
