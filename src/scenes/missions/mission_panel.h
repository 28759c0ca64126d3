#pragma once

#include "menus/missions/mission_script.h"
#include "scenes/stage.h"

namespace quill {

inline constexpr Vec2 kMissionPanelSize{940, 200};

/// Adds "mission" to `parent`: the daily-mission panel of the title and, `afterGame`, of the result screen.
missionScript& addMissionPanel(GameObject& parent, Vec2 at, const Stage& stage, bool afterGame = false);

}  // namespace quill
