#pragma once

#include "support/game.h"

namespace quill::test {

constexpr const char* kNoScreen = "loading";

/// The name of the screen that `game` is on.
inline std::string screenOf(const Game& game) {
  if (!game.scene().findByName("system")) return kNoScreen;
  for (const char* overlay : {"video/screen", "howTo"}) {
    if (game.showing(overlay)) return overlay;
  }
  for (const GameObject* screen : game.stage().screens()) {
    if (screen->active()) return screen->name;
  }
  return "between";
}

}  // namespace quill::test
