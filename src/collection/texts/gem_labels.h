/*
 * Names a gem's figures in each language, as bare words without a colon or value. The information
 * panel adds the " : " and the figure itself, and in Arabic puts the figure first, so punctuation
 * added here would appear twice.
 */
#pragma once

#include "data/language.h"

/// What the figures of a gem are called, on the card and in the information panel.
namespace quill::gem_labels {

// clang-format off
inline constexpr Localized kLevel{
    "LV", "LV", "等级", "레벨", "Livello", "Level",
    "Niveau", "Уровень", "Nivel", "Level", "लेवल", "مستوى"};
// Joined with two numbers, the experience so far and the amount needed, as in "next level :
// 30/100".
inline constexpr Localized kNextLevel{
    "next level", "次のレベル", "下一级", "다음 레벨", "Prossimo livello", "Nächstes Level",
    "Niveau suivant", "След. уровень", "Siguiente nivel", "Volgend level", "अगला लेवल", "التالى"};
inline constexpr Localized kScore{
    "Score", "スコア", "得分", "점수", "Punteggio", "Punkte",
    "Score", "Очки", "Puntuación", "Score", "स्कोर", "النقاط"};
inline constexpr Localized kSkillRank{
    "Skill Rank", "スキルランク", "技能阶位", "스킬 랭크", "Rango abilità", "Fähigkeitsrang",
    "Rang du pouvoir", "Ранг навыка", "Rango de habilidad", "Vaardigheidsrang", "कौशल रैंक", "رتبة المهارة"};
// The panel writes an "x" before the figure, as in "Rank Bonus : x1.1", so the label needs no sign
// of its own.
inline constexpr Localized kRankBonus{
    "Rank Bonus", "ランクボーナス", "阶位加成", "랭크 보너스", "Rank bonus", "Rangbonus",
    "Bonus de rang", "Бонус ранга", "Skill Bonus", "Rangbonus", "रैंक बोनस", "رتبة مكافأة"};
inline constexpr Localized kBaseScore{
    "Base Score", "基本スコア", "基础得分", "기본 점수", "Punteggio base", "Grundpunkte",
    "Score de base", "Базовые очки", "Puntuación base", "Basisscore", "मूल स्कोर", "النقاط الأساسية"};
inline constexpr Localized kNew{
    "NEW", "NEW", "新", "NEW", "NUOVA", "NEU", "NOUVEAU", "НОВЫЙ", "NUEVA", "NIEUW", "नया", "جديد"};
// clang-format on

}  // namespace quill::gem_labels
