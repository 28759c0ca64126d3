#pragma once

// Ways to give a test game its player, and the player some rivals. Each throws if it does not get there.

#include <string>
#include <vector>

#include "data/language.h"
#include "online/player_icon.h"
#include "support/game.h"

namespace quill::test {

struct Player {
  std::string name = "Ada";
  int icon = kWomanIcon;
  int language = kEnglish;
};

/// From the logo of a first start to the title, by touch: language, name, icon, registration, start prompt.
void registerByTouch(Game& game, const Player& player = {});
/// The part of that which ends with the tap on the register button.
void submitRegistration(Game& game, const Player& player = {});
/// From the logo of a later start to the title.
void logInByTouch(Game& game);

/// Leaves the store, the save file, the backend and the ranking data as a registration does, without a
/// frame or a touch. Follow it with `Game::jumpTo`.
void registerAtOnce(Game& game, const Player& player = {});

struct Rival {
  std::string name;
  int highScore = 0;
  int icon = kManIcon;
  int level = 1;
};

/// Gives the backend other players, in this order. A registered player is logged in again afterwards.
void addRivals(Game& game, const std::vector<Rival>& rivals);

/// The player's record as the backend holds it now.
BackendFields backendRecord(Game& game);

}  // namespace quill::test
