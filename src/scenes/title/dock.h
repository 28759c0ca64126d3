#pragma once

#include "scenes/kit/controls.h"

namespace quill {

/// The round buttons at the foot of the title.
struct Dock {
  GameObject& object;
  kit::Pressable customize;
  kit::Pressable gemBox;
  kit::Pressable ranking;
};

/// Adds "toCustomize", "toGemBox" and "toRanking".
Dock addDock(GameObject& page, Vec2 at);

/// Their looks alone, each about 280 x 220.
void drawCustomizeButton(GameObject& face);
void drawGemBoxButton(GameObject& face);
void drawRankingButton(GameObject& face);

}  // namespace quill
