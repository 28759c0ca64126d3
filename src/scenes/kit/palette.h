#pragma once

#include "platform/graphics/text_style.h"

namespace quill::kit {

/// Night sky, dark glass, gold rims and warm letters.
inline constexpr Colour kNight = rgb(0x0b0820);
inline constexpr Colour kGold = rgb(0xf0c869);
inline constexpr Colour kPaleGold = rgb(0xffeab0);
inline constexpr Colour kIvory = rgb(0xfff8e8);
/// Letters on gold.
inline constexpr Colour kInk = rgb(0x35200a);
/// Letters that matter less.
inline constexpr Colour kMist = rgb(0xbcb2e4);
inline constexpr Colour kIce = rgb(0x9ff0ff);
inline constexpr Colour kMint = rgb(0x62e8bd);
inline constexpr Colour kRose = rgb(0xff6f8e);
inline constexpr Colour kViolet = rgb(0xa070ff);
/// The figures of coins, the thread through a chain, and zone mode.
inline constexpr Colour kCoinGold = rgb(0xffdf8a);
inline constexpr Colour kThreadLight = rgb(0xfff2c4);
inline constexpr Colour kZonePink = rgb(0xff8ae6);

/// Drawing orders. Screens are drawn at 0 and have the room up to the next.
inline constexpr int kSkyOrder = -200;
inline constexpr int kPopupOrder = 200;
inline constexpr int kDeveloperOrder = 900;
inline constexpr int kVideoOrder = 2000;

/// The least height of anything that is touched, in canvas units.
inline constexpr float kTouchHeight = 110;

inline TextStyle heading(Vec2 box, float size = 68) {
  return {.box = box, .size = size, .colour = kPaleGold, .font = Font::kSerifBold};
}

inline TextStyle body(Vec2 box, float size = 44, Align align = Align::kCentre) {
  return {.box = box, .size = size, .colour = kIvory, .font = Font::kSans, .align = align};
}

inline TextStyle caption(Vec2 box, float size = 36, Align align = Align::kCentre) {
  return {.box = box, .size = size, .colour = kMist, .font = Font::kSansBold, .align = align};
}

}  // namespace quill::kit
