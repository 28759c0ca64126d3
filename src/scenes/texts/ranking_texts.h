#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kWorldRanking{
    "World Ranking", "世界ランキング", "世界排行榜", "세계 랭킹", "Classifica mondiale", "Weltrangliste",
    "Classement mondial", "Мировой рейтинг", "Clasificación mundial", "Wereldranglijst", "विश्व रैंकिंग",
    "الترتيب العالمي"};
// clang-format on

}  // namespace quill::texts
