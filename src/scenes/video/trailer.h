#pragma once

#include "platform/animation/clip.h"

namespace quill {

inline constexpr float kTrailerTime = 5;

/// Adds the pictures of the rewarded video to `page` and returns their clip: a chain is traced, merges and
/// bursts, and the logo appears.
Clip buildTrailer(GameObject& page);

}  // namespace quill
