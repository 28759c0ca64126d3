#pragma once

#include "platform/engine/game_object.h"

namespace quill::kit {

/// The game's logo, about 900 x 720: a quill over a gem, and the name beneath. Its parts are there to be
/// animated.
struct Logo {
  GameObject& object;
  GameObject& halo;
  GameObject& quill;
  GameObject& gem;
  GameObject& name;
};

Logo logo(GameObject& parent, Vec2 at);

}  // namespace quill::kit
