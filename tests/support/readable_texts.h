#pragma once

#include "support/game.h"

namespace quill::test {

/// Lets `seconds` pass, then fails the test for each text on the screen that had to shrink too far for its
/// box or lacks a glyph, and if there is no text at all.
void expectReadableAfter(float seconds, Game& game);

}  // namespace quill::test
