/*
 * Holds the labels of the result screen, one table for each label with its entries in the order of
 * the language index. ScorePhase sets them in its constructor, and the store's flag for the third
 * item decides between the two item bonus labels.
 */
#pragma once

#include "data/language.h"

/// In Japanese these stay English, as is usual on a result screen there.
namespace quill::texts {

// clang-format off
inline constexpr Localized kResult{
    "Result", "Result", "结算", "결과", "Risultato", "Ergebnis",
    "Résultat", "Результат", "Resultado", "Resultaat", "परिणाम", "النتيجة"};

inline constexpr Localized kNewRecord{
    "New Record", "New Record", "新纪录", "신기록", "Nuovo record", "Neuer Rekord",
    "Nouveau record", "Новый рекорд", "Nuevo récord", "Nieuw record", "नया रिकॉर्ड", "رقم قياسي جديد"};

inline constexpr Localized kHighScore{
    "High Score", "High Score", "最高分", "최고 점수", "Record", "Bestleistung",
    "Meilleur score", "Рекорд", "Mejor puntuación", "Topscore", "सर्वोच्च स्कोर", "أعلى نتيجة"};

inline constexpr Localized kLevelBonus{
    "Level Bonus", "Level Bonus", "等级奖励", "레벨 보너스", "Bonus livello", "Levelbonus",
    "Bonus de niveau", "Бонус уровня", "Bono de nivel", "Levelbonus", "लेवल बोनस", "مكافأة المستوى"};

// The percentage is fixed in the words, and the title's text for the third item names the same
// 15%, so the two must change together. The German, French and Spanish entries join number and
// sign with a no-break space.
inline constexpr Localized kItemBonus{
    "Item Bonus (15%)", "Item Bonus (15%)", "道具奖励 (15%)", "아이템 보너스 (15%)",
    "Bonus oggetto (15%)", "Itembonus (15\u00a0%)", "Bonus d'objet (15\u00a0%)", "Бонус предмета (15%)",
    "Bono de objeto (15\u00a0%)", "Itembonus (15%)", "आइटम बोनस (15%)", "مكافأة الأداة (15%)"};

/// Hindi has the one label, with and without the item.
inline constexpr Localized kNoItemBonus{
    "Item Bonus (0%)", "Item Bonus (0%)", "道具奖励 (0%)", "아이템 보너스 (0%)",
    "Bonus oggetto (0%)", "Itembonus (0\u00a0%)", "Bonus d'objet (0\u00a0%)", "Бонус предмета (0%)",
    "Bono de objeto (0\u00a0%)", "Itembonus (0%)", "आइटम बोनस (15%)", "مكافأة الأداة (0%)"};
// clang-format on

}  // namespace quill::texts
