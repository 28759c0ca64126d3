#pragma once

#include "platform/engine/game_object.h"
#include "platform/graphics/particle_system.h"

namespace quill {

struct FieldSky {
  /// Has the `BgctrlScript`.
  GameObject& bgCtrl;
  ParticleSystem& normalP;
  ParticleSystem& zoneP;
};

/// What lies behind the gems, around `centre`: a dial with motes of light over the night sky, and for zone
/// mode a sky of its own. In world units, in which a single gem is 0.7 across.
FieldSky buildFieldSky(GameObject& root, Vec2 centre);

}  // namespace quill
