#pragma once

// The cards of the result screen. Each function adds one to `sheet` and returns what its phase needs of it.

#include "menus/result/result_script.h"
#include "scenes/stage.h"

namespace quill {

struct ScoreCard {
  GameObject& object;
  ScorePhase::Setup phase;
  GameObject& rankObj;
};

struct LevelCard {
  GameObject& object;
  LevelPhase::Setup phase;
};

struct CoinCard {
  GameObject& object;
  CoinPhase::Setup phase;
};

/// With the screen's heading above it.
ScoreCard addScoreCard(GameObject& sheet, Vec2 at);
LevelCard addLevelCard(GameObject& sheet, Vec2 at, const Stage& stage);
CoinCard addCoinCard(GameObject& sheet, Vec2 at);

}  // namespace quill
