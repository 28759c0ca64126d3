#pragma once

#include "platform/ui/button.h"

namespace quill {

struct RankingPanel {
  /// Switched off. Each time it is switched on it shows what the ranking data hold at that moment.
  GameObject& root;
  /// Bound to nothing and silent: closing is the business of the screen that carries the panel.
  Button& close;
};

/// Adds "rankingPanel" to `canvas`: the player's own row, the world's best 30 and a close button. It fills
/// the page and keeps touches from what lies beneath. Fade or scale its `root` to bring it in and out.
RankingPanel buildRankingPanel(GameObject& canvas, GameObject& sysObj, GameObject& rankingObj);

}  // namespace quill
