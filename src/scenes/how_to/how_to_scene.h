#pragma once

#include "platform/engine/game_object.h"

namespace quill {

class systemScript;

/// Adds "howTo", with the buttons "previous", "next" and "close". Returns the root that opens it.
GameObject& addHowTo(GameObject& titleRoot, systemScript& store);

}  // namespace quill
