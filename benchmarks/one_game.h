#pragma once

#include <stdexcept>

#include "support/game.h"
#include "support/scripted_player.h"

namespace quill::test {

/// From the title or a result, through a whole game and its level-ups, to the next result.
inline void playOneGame(Game& game) {
  // A promotion covers the way out.
  const char* start = game.stage().title.active() ? "title/start" : "result/retry";
  const bool free = game.runUntil([&] {
    if (game.canTap("rankUp/close")) game.tap("rankUp/close");
    return game.canTap(start);
  });
  if (!free) throw std::runtime_error("no game can be started");
  game.tap(start);
  game.waitFor("play");
  ScriptedPlayer(game).playUntilTimeUp();
  game.tap("timeUp/end");
  // Not `waitFor`: searching the scene in every frame would take longer than the frames.
  for (int seconds = 0; !game.stage().result.active() || !game.showing("result/exits"); ++seconds) {
    if (seconds == 300) throw std::runtime_error("the result never comes");
    game.runFor(1);
  }
}

}  // namespace quill::test
