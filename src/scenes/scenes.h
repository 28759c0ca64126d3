#pragma once

#include "platform/engine/engine.h"

namespace quill {

inline constexpr const char* kLoadingSceneName = "loading";

/// Teaches `engine` the game's two scenes. Opening the loading scene starts the game.
void addScenes(Engine& engine);

}  // namespace quill
