#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kHowToPlay{
    "How to Play", "遊び方", "玩法说明", "게임 방법", "Come si gioca", "Spielanleitung",
    "Comment jouer", "Как играть", "Cómo jugar", "Speluitleg", "कैसे खेलें", "طريقة اللعب"};
// clang-format on

}  // namespace quill::texts
