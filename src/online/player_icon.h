#pragma once

namespace quill {

/// The values of the store's `iconNum`.
enum PlayerIcon { kNoIcon, kManIcon, kWomanIcon, kNeutralIcon };

inline constexpr int kPlayerIconCount = 3;

}  // namespace quill
