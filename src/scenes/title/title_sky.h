#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// Adds the title's weather to the night sky: drifting clouds, floating gems and the thunderstorm.
void addTitleSky(GameObject& parent);

}  // namespace quill
