#pragma once

#include <gmock/gmock.h>

#include "support/game.h"

namespace quill::test {

/// The whole game with an empty scene, for a test that builds only what it needs of the game's.
class EmptySceneTest : public ::testing::Test {
 protected:
  GameObject& root() const { return game.scene().root(); }

  Game game{{.start = StartAt::kEmptyScene}};
};

}  // namespace quill::test
