#pragma once

// The dialogs of every screen that leads to the gem box.

#include "scenes/kit/popup.h"

namespace quill {

class systemScript;

/// Asks before a box is bought, and leads to the odds and back. It brings its own backdrop and words; the
/// screen switches `root`, writes `question` and binds `yes` and `no`.
struct GemBoxConfirm {
  GameObject& root;
  Text& question;
  kit::TextButton yes;
  kit::TextButton no;
};

/// Adds "gemBoxConfirm", with the buttons "yes", "no", "odds" and "closeOdds".
GemBoxConfirm addGemBoxConfirm(GameObject& parent, systemScript& store);

/// Adds "notEnoughCoins", with the button "close". The screen switches `root`, writes the two texts and binds
/// the button.
kit::Notice addNotEnoughCoins(GameObject& parent);

}  // namespace quill
