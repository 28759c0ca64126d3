#pragma once

namespace quill {

/// The drawing orders of the field. The HUD dims it at 3, and a raised gem adds 4 to its own.
inline constexpr int kZoneSkyOrder = -100;
inline constexpr int kDecorationOrder = -50;
inline constexpr int kGemGlowOrder = -2;
inline constexpr int kGemRimOrder = -1;
inline constexpr int kOverGemsOrder = 1;
inline constexpr int kGemLabelOrder = 2;
inline constexpr int kEffectOrder = 10;
/// An explosion makes popups by the dozen, which must not hide it.
inline constexpr int kSmallPopupOrder = 15;
inline constexpr int kSkillOrder = 30;
inline constexpr int kScorePopupOrder = 35;

}  // namespace quill
