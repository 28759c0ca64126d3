#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/sprite.h"

namespace quill {

/// One picture of light that swells, turns and dies away.
struct Flare {
  Sprite sprite;
  Colour colour = kWhite;
  /// Its height at its birth and at its end.
  float from = 0;
  float to = 1;
  /// In seconds.
  float life = 0.5f;
  float delay = 0;
  /// Its width, as a multiple of its height. Negative mirrors it.
  float aspect = 1;
  /// In degrees: where it points at first, and how far it turns.
  float angle = 0;
  float turn = 0;
  /// From its pivot to its middle, in heights.
  Vec2 offset{0, 0};
  /// The shares of its life spent appearing and vanishing.
  float fadeIn = 0;
  float fadeOut = 0.75f;
  Ease ease = Ease::kOut;
};

/// Plays `flares` around a new child of `parent`, each time that is switched on.
void addFlares(GameObject& parent, std::vector<Flare> flares);

}  // namespace quill
