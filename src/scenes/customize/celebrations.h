#pragma once

#include "platform/engine/game_object.h"

namespace quill::customize {

/// The light, words and sound of a bought level and of a broken cap, around the middle of a gem. Each fires
/// the trigger of its name, "levelUp" or "capBreak", on the animator of its parent.
Template levelUpEffect();
Template capBreakEffect();

/// Adds the sparkle of a gem arriving in a slot, switched off. It switches itself off again.
GameObject& addSlotEffect(GameObject& parent, std::string name, Colour colour, bool heard);

}  // namespace quill::customize
