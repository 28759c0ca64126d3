/*
 * Supplies the phrases for a rewarded video and three words for a trailer, each in twelve wordings
 * placed by language.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kWatchToTheEnd{
    "Watch to the end for your reward", "最後まで見ると報酬がもらえます", "看完即可获得奖励",
    "끝까지 보면 보상을 받습니다", "Guarda fino alla fine per il premio", "Sieh bis zum Ende zu für deine Belohnung",
    "Regardez jusqu'au bout pour la récompense", "Досмотрите до конца, чтобы получить награду",
    "Mira hasta el final para tu recompensa", "Kijk tot het einde voor je beloning",
    "इनाम पाने के लिए अंत तक देखें", "شاهد حتى النهاية لتحصل على مكافأتك"};
inline constexpr Localized kRewardEarned{
    "Reward earned!", "報酬を獲得しました！", "已获得奖励！", "보상을 받았습니다!", "Premio ottenuto!",
    "Belohnung verdient!", "Récompense obtenue !", "Награда получена!", "¡Recompensa conseguida!",
    "Beloning verdiend!", "इनाम मिल गया!", "حصلت على المكافأة!"};

/// The words of the trailer, one to each of its steps.
inline constexpr Localized kTrace{
    "Trace", "なぞって", "连一连", "잇고", "Collega", "Verbinden", "Reliez", "Соединяйте", "Conecta", "Verbind",
    "जोड़ें", "صِل"};
// In Japanese and Korean this word and kTrace are connecting forms that lead on to the next, as in
// "なぞって", "合わせて", "輝け！". The three read as one sentence, and only in the order trace, merge,
// shine.
inline constexpr Localized kMerge{
    "Merge", "合わせて", "合一合", "합치고", "Unisci", "Verschmelzen", "Fusionnez", "Объединяйте", "Fusiona",
    "Voeg samen", "मिलाएँ", "ادمج"};
// Ends the chain, and is the one word of the three with an exclamation mark, in all twelve
// languages.
inline constexpr Localized kShine{
    "Shine!", "輝け！", "闪耀吧！", "빛나라!", "Risplendi!", "Funkeln!", "Brillez !", "Сияйте!", "¡Brilla!", "Schitter!",
    "चमकें!", "تألّق!"};
// clang-format on

}  // namespace quill::texts
