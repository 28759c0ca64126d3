#pragma once

#include "support/player.h"

namespace quill::test {

/// Comes to the title as from any other screen, and lets it set itself up.
inline void showTitle(Game& game) {
  game.jumpTo(game.stage().title);
  game.runFor(0.7f);
}

/// A registered player with that many coins, on the title.
inline void startOnTitle(Game& game, int coins = 0) {
  registerAtOnce(game);
  game.store().QuillCoins = coins;
  showTitle(game);
}

/// What the save file holds. Whatever was not saved is lost.
inline const SavedGame& afterRestart(Game& game) {
  game.restart();
  game.step();
  return game.store();
}

}  // namespace quill::test
