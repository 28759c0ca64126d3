#pragma once

#include <gtest/gtest.h>

#include "support/backend_faults.h"
#include "support/game.h"

namespace quill::test {

/// A game whose customize screen a test opens once it has arranged the store.
class CustomizeFixture : public testing::Test {
 protected:
  void enterWith(int coins) {
    game.store().QuillCoins = coins;
    game.jumpTo(game.stage().customize);
  }

  Gems_s& gem(int id) { return game.store().gemData[id]; }

  /// The path of something on the gem panel of that slot.
  static std::string panel(int slot, const std::string& part) {
    return "setGemsRoot_" + std::to_string(slot) + '/' + part;
  }

  BackendFaults faults;
  Game game{faults.options()};
};

}  // namespace quill::test
