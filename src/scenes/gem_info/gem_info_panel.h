#pragma once

#include "platform/engine/game_object.h"

namespace quill {

class systemScript;

/// Adds "gemInfo", switched off, with its `gemInfoScript` and the button "closeInfo". It lies over every
/// popup and takes all touches. `backdrop` is the screen's own dimming layer: the screen switches it on, the
/// panel switches it off.
GameObject& addGemInfoPanel(GameObject& parent, systemScript& store, GameObject& backdrop);

}  // namespace quill
