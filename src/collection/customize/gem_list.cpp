/*
 * Keeps one cell object for each owned gem and passes redraws and the family filter on to them by
 * message. The cells are fixed by build, which only appends, so clear has to come before the next
 * build.
 */
#include "collection/customize/gem_list.h"

#include "collection/customize/places.h"
#include "messages/ichiran_recieve_message.h"

namespace quill {

void GemList::build(GameObject& content, const Template& cell, const SavedGame& game) {
  for (const int gemId : kGemIds) {
    if (game.gemData[gemId].Enable != 1) continue;
    // Places count owned gems, not ids, so no gaps appear: the sixth has index 5 and lands at
    // (370, -420).
    GameObject& object = content.instantiate(cell, {customize::cellPlace(int(cells_.size())), 0});
    object.name = "gem_" + std::to_string(gemId);
    cells_.push_back({gemId, object});
  }
  redraw();
}

void GemList::clear() {
  for (Cell& cell : cells_) destroy(cell.object);
  cells_.clear();
}

void GemList::redraw() const {
  for (const Cell& cell : cells_) send(cell.object, &IchiranRecieveMessage::drawGems, cell.gemId);
}

void GemList::redraw(int gemId) const {
  for (const Cell& cell : cells_) {
    if (cell.gemId == gemId) send(cell.object, &IchiranRecieveMessage::drawGems, gemId);
  }
}

void GemList::drawTypeCalc(std::optional<GemFamily> family) const {
  for (const Cell& cell : cells_) {
    // The test for no family comes first, as an empty optional must not be read.
    const bool fits = !family || familyOfGem(cell.gemId) == *family;
    send(cell.object, fits ? &IchiranRecieveMessage::gemEnabled : &IchiranRecieveMessage::gemDisabled);
  }
}

}  // namespace quill
