#pragma once

#include <array>

#include "online/player_icon.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"

namespace quill {

class systemScript;

/// For icons 1 to 3.
const std::array<Sprite, kPlayerIconCount>& playerIconSprites();

/// A round picture that shows the player's own icon, as the store holds it, each time it is switched on.
Image& playerPortrait(GameObject& parent, systemScript& store, Vec2 at, float diameter);

}  // namespace quill
