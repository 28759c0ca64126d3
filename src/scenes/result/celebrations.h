#pragma once

// The result screen's great moments.

#include "scenes/kit/popup.h"

namespace quill {

class systemScript;

struct NewRecordMarker {
  /// Switched off. The celebration plays each time it is switched on.
  GameObject& root;
  Text& text;
};

/// A ribbon at `at`, fireworks and a shower of gem dust. `radiance` is switched on and off with it.
NewRecordMarker addNewRecordMarker(GameObject& parent, Vec2 at, GameObject& radiance);

/// Made on the level medal; its banner stands `bannerX` to the right, over the gauge, and
/// takes the place of `covered` for that time.
Template levelUpEffect(GameObject& medal, GameObject& covered, float bannerX);

struct RankUpDisplay {
  /// When the new rank strikes, in seconds from the switching on of `root`.
  static constexpr float kStrikeTime = 0.8f;

  GameObject& root;
  Text& oldRank;
  Text& newRank;
  Button& close;
};

/// Adds "rankUp", with the button "close" and the player's icon.
RankUpDisplay addRankUpDisplay(GameObject& canvas, systemScript& store);

struct Laurels {
  /// From `at` to each branch.
  float gap;
  float height;
  /// 0 stands them up, 90 lays them flat.
  float angle;
};

/// Two laurel branches, to either side of `at`.
void addLaurels(GameObject& parent, Vec2 at, Laurels laurels);

}  // namespace quill
