#pragma once

namespace quill {

/// In Quill Coins.
inline constexpr int kGemBoxPrice = 10'000;
inline constexpr int kPreGameItemPrice = 1'500;

}  // namespace quill
