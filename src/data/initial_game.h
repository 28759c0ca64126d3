#pragma once

#include "data/saved_game.h"
#include "platform/settings.h"

namespace quill {

/// What a new player starts with: the eleven gems of the first line-up, at level 1, and no coins.
SavedGame initialGame(const Settings& settings, DateTime now);

}  // namespace quill
