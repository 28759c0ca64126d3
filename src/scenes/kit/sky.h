#pragma once

#include "platform/engine/scene.h"

namespace quill::kit {

/// Puts the camera in its place and the night sky behind everything. The sky depends on the time alone, so
/// it goes on from one scene to the next without a jump.
void nightSky(Scene& scene);

}  // namespace quill::kit
