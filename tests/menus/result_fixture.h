#pragma once

#include <gtest/gtest.h>

#include "support/backend_faults.h"
#include "support/player.h"

namespace quill::test {

/// A registered player who has just finished a game: put what it earned into `store()`, then `open`, which
/// credits it as the end of a game does.
class ResultFixture : public testing::Test {
 protected:
  ResultFixture() {
    registerAtOnce(game);
    game.step(5);
  }

  systemScript& store() { return game.store(); }
  void open() {
    store().settleGame();
    game.jumpTo(game.stage().result);
  }
  /// Closing drops the last game's coins, so it comes before the next game's are put in.
  void close() { game.stage().result.setActive(false); }
  /// Plays the screen until the exits are there and the backend has answered.
  void finish() {
    game.waitFor("result/exits", 60);
    game.runFor(1);
  }
  void playThrough(float score) {
    store().lastScoreCash = score;
    open();
    finish();
  }
  /// The frames until `path` shows.
  int framesUntil(std::string_view path) {
    int frames = 0;
    for (; !game.object(path).active() && frames < 6000; ++frames) game.step();
    return frames;
  }
  BackendFaults faults;
  Game game{faults.options()};
};

}  // namespace quill::test
