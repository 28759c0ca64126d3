/*
 * Supplies the phrases for the outcome of a game: rank, level, experience and coins, and the ways
 * on from there. The twelve wordings of each follow one order of languages, so an added phrase
 * must fill its places in that order.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kRank{
    "World Rank", "世界ランク", "世界排名", "세계 순위", "Posizione", "Weltrang",
    "Rang mondial", "Место в мире", "Puesto mundial", "Wereldrang", "विश्व रैंक", "الترتيب العالمي"};

inline constexpr Localized kLevel{
    "Level", "レベル", "等级", "레벨", "Livello", "Level",
    "Niveau", "Уровень", "Nivel", "Level", "लेवल", "المستوى"};

inline constexpr Localized kExperience{
    "Experience", "獲得経験値", "获得经验", "획득 경험치", "Esperienza", "Erfahrung",
    "Expérience", "Опыт", "Experiencia", "Ervaring", "अनुभव", "الخبرة"};

inline constexpr Localized kCoinsEarned{
    "Coins Earned", "獲得コイン", "获得金币", "획득 코인", "Monete raccolte", "Verdiente Münzen",
    "Pièces gagnées", "Собрано монет", "Monedas ganadas", "Verdiende munten", "कमाए गए सिक्के", "العملات المكتسبة"};

// The French has a no-break space, which keeps the exclamation mark on the same line as its word.
// Written as an escape, it cannot be mistaken for a plain space in the source.
inline constexpr Localized kRankUp{
    "Rank Up!", "ランクアップ！", "排名上升！", "순위 상승!", "Sali in classifica!", "Aufgestiegen!",
    "Vous montez\u00a0!", "Выше в рейтинге!", "¡Subes de puesto!", "Gestegen!", "रैंक बढ़ी!", "ارتفع ترتيبك!"};

inline constexpr Localized kRetry{
    "Play Again", "もう一度", "再玩一次", "다시 하기", "Gioca ancora", "Noch einmal",
    "Rejouer", "Ещё раз", "Jugar otra vez", "Nog een keer", "फिर से खेलें", "العب مجددًا"};

inline constexpr Localized kLogInAgain{
    "Log in again", "ログインし直す", "重新登录", "다시 로그인", "Accedi di nuovo", "Neu anmelden",
    "Se reconnecter", "Войти заново", "Volver a conectar", "Opnieuw inloggen", "फिर से लॉग इन करें", "تسجيل الدخول مجددًا"};
// clang-format on

}  // namespace quill::texts
