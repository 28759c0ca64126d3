#pragma once

#include <functional>
#include <string>

#include "support/game.h"

namespace quill::test {

/// Is called with the game standing at each sight of the tour, and the sight's name: "title-settings".
using Sightseer = std::function<void(const std::string& sight, const Game& game)>;

/// Takes one player through every screen, panel and dialog of the real game, from the first start on. It
/// goes by touch, and sets only what would take days to earn. Throws where it finds no way on.
void walkTour(int language, ScreenSize screen, const Sightseer& see, const FrameRunner& runFrame = {});

}  // namespace quill::test
