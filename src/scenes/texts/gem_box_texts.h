/*
 * Supplies short phrases for opening boxes, each in the order English, Japanese, Chinese, Korean,
 * Italian, German, French, Russian, Spanish, Dutch, Hindi, Arabic.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kTapToOpen{
    "Tap to open", "タップして開ける", "点击打开", "탭하여 열기", "Tocca per aprire", "Zum Öffnen tippen",
    "Touchez pour ouvrir", "Коснитесь, чтобы открыть", "Toca para abrir", "Tik om te openen",
    "खोलने के लिए टैप करें", "المس للفتح"};
inline constexpr Localized kSkip{
    "Skip", "スキップ", "跳过", "건너뛰기", "Salta", "Überspringen",
    "Passer", "Пропустить", "Saltar", "Overslaan", "छोड़ें", "تخطّي"};
// Not translated word by word: the Italian, German, French, Russian, Spanish and Dutch speak of a
// chest, and the Japanese says "open once more" without naming a box.
inline constexpr Localized kAnotherBox{
    "Another box", "もう一度開ける", "再开一个", "하나 더 열기", "Un altro forziere", "Noch eine Truhe",
    "Un autre coffre", "Ещё сундук", "Otro cofre", "Nog een kist", "एक और संदूक", "صندوق آخر"};

/// On a card, for a figure that can grow no more.
inline constexpr Localized kMax{
    "MAX", "MAX", "最高", "MAX", "MAX", "MAX", "MAX", "МАКС.", "MÁX.", "MAX", "अधिकतम", "الأقصى"};
// clang-format on

}  // namespace quill::texts
