#pragma once

#include <vector>

#include "scenes/kit/controls.h"

namespace quill {
class systemScript;
}

namespace quill::customize {

/// What the organize mode shows: the tray of slots, the list of owned gems and two buttons.
struct OrganizeView {
  GameObject& root;
  /// "slot0" to "slot10".
  std::vector<Ref<GameObject>> slots;
  GameObject& arrivalEffect;
  GameObject& displacedEffect;
  Text& normalHeading;
  Text& specialHeading;
  Text& zoneHeading;
  Text& instruction;

  ScrollView& list;
  /// The parent of the list's cells.
  GameObject& grid;
  Template cell;

  Button& ok;
  Button& back;
};

/// The mark on the cell of a gem that the player has not looked at yet.
GameObject& addNewRibbon(GameObject& cell, Vec2 at);

/// `screen` is the object that will carry the `customizeScript`.
OrganizeView addOrganizeView(GameObject& page, GameObject& screen, systemScript& store);

}  // namespace quill::customize
