#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

/// The panel on which the eleven gems of the line-up take in their experience. It is switched off.
struct LevelPanel {
  GameObject& object;
  std::vector<Ref<GameObject>> slots;
  Text& normalText;
  Text& specialText;
  Text& zoneText;
};

LevelPanel buildLevelPanel(GameObject& page, GameObject& sysObj, GameObject& gameUI);

}  // namespace quill
