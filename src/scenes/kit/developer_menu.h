#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace quill::kit {

struct DeveloperAction {
  /// Both its label and the name of its button.
  std::string name;
  std::function<void()> run;
};

/// A small button, "developer", at the left edge of `canvas` that shows and hides a column of buttons. Adds
/// nothing unless the settings ask for the developer menu.
void developerMenu(GameObject& canvas, const std::vector<DeveloperAction>& actions);

}  // namespace quill::kit
