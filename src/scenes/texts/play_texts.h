/*
 * Supplies the words that go with a round of play, from the call to get ready to the heading for
 * gem experience. Each phrase lists twelve wordings by position, English first and Arabic last, so
 * a wording has to be replaced in its place.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// Translated as a pair with kGo, as a starter would call them: the Russian is "Внимание", which
// means "attention", and not its word for "ready".
inline constexpr Localized kReady{"Ready", "よーい",   "准备",   "준비",  "Pronti", "Bereit",
                                  "Prêt",  "Внимание", "Listos", "Klaar", "तैयार",   "استعد"};

inline constexpr Localized kGo{"Go!",      "スタート!", "开始！", "시작!",  "Via!", "Los!",
                               "Partez !", "Вперёд!",   "¡Ya!",   "Start!", "शुरू!",  "انطلق!"};

inline constexpr Localized kZoneBanner{"ZONE", "ゾーン", "领域", "존",   "ZONA", "ZONE",
                                       "ZONE", "ЗОНА",   "ZONA", "ZONE", "ज़ोन",  "المنطقة"};

inline constexpr Localized kTimeUp{"Time's up",          "タイムアップ",  "时间到",       "시간 종료",
                                   "Tempo scaduto",      "Zeit ist um",   "Temps écoulé", "Время вышло",
                                   "Se acabó el tiempo", "De tijd is om", "समय समाप्त",    "انتهى الوقت"};

// German, Dutch, Hindi and Arabic say outright to go on playing, while the Italian, French,
// Russian and Spanish just say "continue".
inline constexpr Localized kPlayOn{"Play on",   "つづける",      "继续",      "계속하기",
                                   "Continua",  "Weiterspielen", "Continuer", "Продолжить",
                                   "Continuar", "Doorspelen",    "खेलते रहें",    "تابع اللعب"};

inline constexpr Localized kGemExperience{"Gem Experience",
                                          "宝石の経験値",
                                          "宝石经验",
                                          "보석 경험치",
                                          "Esperienza delle gemme",
                                          "Edelstein-Erfahrung",
                                          "Expérience des gemmes",
                                          "Опыт камней",
                                          "Experiencia de las gemas",
                                          "Edelsteenervaring",
                                          "रत्न अनुभव",
                                          "خبرة الجواهر"};

}  // namespace quill::texts
