#pragma once

namespace quill::field_order {

/// The drawing orders of the field. The HUD dims it at 3, and a raised gem adds 4 to its own.
inline constexpr int kZoneSky = -100;
inline constexpr int kDecoration = -50;
inline constexpr int kGemGlow = -2;
inline constexpr int kGemRim = -1;
inline constexpr int kOverGems = 1;
inline constexpr int kGemLabel = 2;
inline constexpr int kEffect = 10;
/// An explosion makes popups by the dozen, which must not hide it.
inline constexpr int kSmallPopup = 15;
inline constexpr int kSkill = 30;
inline constexpr int kScorePopup = 35;

}  // namespace quill::field_order
