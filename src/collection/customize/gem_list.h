#pragma once

#include <optional>
#include <vector>

#include "data/saved_game.h"
#include "platform/engine/game_object.h"

namespace quill {

/// The list of owned gems: one cell for each, by rising id.
class GemList {
 public:
  /// Makes the cells under `content`, which has to be active.
  void build(GameObject& content, const Template& cell, const SavedGame& game);
  /// Destroys them.
  void clear();

  void redraw() const;
  /// Does nothing for a gem without a cell.
  void redraw(int gemId) const;
  /// Leaves only the cells of `family` tappable; with none, all of them.
  void drawTypeCalc(std::optional<GemFamily> family) const;

 private:
  struct Cell {
    int gemId;
    Handle<GameObject> object;
  };

  std::vector<Cell> cells_;
};

}  // namespace quill
