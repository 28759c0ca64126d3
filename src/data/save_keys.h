#pragma once

#include <optional>

#include "data/saved_game.h"
#include "platform/save_store.h"

/// Which key of the save file holds which field. Players' files hold these keys, so none may change.
namespace quill {

/// The three kinds of group that a save code names.
SaveValues playerValues(const SavedGame& game);
SaveValues accountValues(const SavedGame& game);
SaveValues gemValues(const SavedGame& game, int gemId);

/// What a file needs in order to load: every key but the password's.
SaveValues wholeGameValues(const SavedGame& game);

/// The keys, and no others, that give the player every gem.
SaveValues ownEveryGemValues();

/// Nothing when a key is missing or has another type. The grades are filled in; the password stays empty.
std::optional<SavedGame> readSavedGame(const SaveValues& values);

}  // namespace quill
