/*
 * Holds the words for setting and improving gems. Each entry lists twelve languages by place:
 * English, Japanese, Chinese, Korean, Italian, German, French, Russian, Spanish, Dutch, Hindi and
 * Arabic.
 */
#pragma once

#include "data/language.h"

namespace quill::customize {

// clang-format off
inline constexpr Localized kTapToSet{
    "Tap to set gem", "タップして宝石をセット", "点击以装备宝石", "탭하여 보석을 장착하세요",
    "Tocca per incastonare la gemma", "Tippe, um einen Edelstein einzusetzen", "Touchez une gemme pour la sertir",
    "Нажмите на камень, чтобы вставить его", "Toca para engarzar la gema", "Tik om een edelsteen te plaatsen",
    "रत्न लगाने के लिए टैप करें", "اضغط لتركيب الجوهرة"};

// Equal words are written out each time, as with "Rang" for German, French and Dutch. Leaving one
// out would shift every later language by a place.
inline constexpr Localized kRank{
    "Rank", "ランク", "阶位", "랭크", "Rango", "Rang", "Rang", "Ранг", "Rango", "Rang", "रैंक", "رتبة"};
inline constexpr Localized kLevelUp{
    "LV UP", "レベルアップ", "升级", "레벨 업", "Potenzia", "Aufwerten",
    "Améliorer", "Улучшить", "Mejorar", "Verbeteren", "लेवल बढ़ाएँ", "ترقية"};
inline constexpr Localized kBreakCap{
    "Limit Brake!", "限界突破！", "突破极限！", "한계 돌파!", "Oltre il limite!", "Grenze aufheben!",
    "Briser la limite !", "Снять предел!", "¡Romper límite!", "Grens opheffen!", "सीमा तोड़ें!", "اكسر الحد!"};
// English and Japanese share "MAX", and both places must stay filled.
inline constexpr Localized kMaximum{
    "MAX", "MAX", "满级", "최대", "Massimo", "Maximum",
    "Maximum", "Максимум", "Máximo", "Maximum", "अधिकतम", "الأقصى"};
// clang-format on

}  // namespace quill::customize
