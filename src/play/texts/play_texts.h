/*
 * Holds the phrases of the continue offer and the END button, each as a row of twelve
 * translations, from which setText picks by language number. The place in a row is the language,
 * in the order English, Japanese, Chinese, Korean, Italian, German, French, Russian, Spanish,
 * Dutch, Hindi, Arabic; a string put in or left out shifts all that follow it.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

inline constexpr Localized kWatchForExtraTime{
    "Let's extend video ads.",         "動画広告を見て延長",
    "让我们来扩展视频广告。",          "동영상 광고를보고 연장하자.",
    "Estendere gli annunci video.",    "Mit einem Werbevideo verlängern.",
    "Développons les annonces vidéo.", "Расширим видеообъявления.",
    "Extendamos anuncios de video.",   "Laten we videoadvertenties uitbreiden.",
    "चलिए वीडियो विज्ञापन बढ़ाएं",        "دعونا تمديد إعلانات الفيديو"};

// Takes the place of kWatchForExtraTime in the same text object. The 8 is written out in all
// twelve strings and does not follow ContinueOffer::kExtraSeconds, so the two must be changed
// together.
inline constexpr Localized kExtraTimeEarned{"Earn an extended time for 8 seconds!",
                                            "8秒延長!",
                                            "获得8秒的延长时间！",
                                            "연장 시간을 8 초 동안 획득!",
                                            "Guadagna un tempo prolungato per 8 secondi!",
                                            "Verdiene eine verlängerte Zeit für 8 Sekunden!",
                                            "Gagnez un temps prolongé pendant 8 secondes!",
                                            "Заработайте увеличенное время на 8 секунд!",
                                            "¡Gane un tiempo extendido por 8 segundos!",
                                            "Verdien een verlengde tijd voor 8 seconden!",
                                            "8 सेकंड के लिए एक विस्तारित समय कमाएं!",
                                            "اكسب وقتًا ممتدًا لمدة 8 ثوانٍ"};

inline constexpr Localized kExtraTime{"+Extra Time",       "+Extra Time",           "+额外的时间",
                                      "+추가 시간",        "+Tempo extra",          "+Extra Zeit",
                                      "+Du temps en plus", "+Дополнительное время", "+Tiempo extra",
                                      "+Extra tijd",       "+अतिरिक्त समय",          "وقت إضافي"};

// Equal strings, such as the two "END" and the two "Fin", must stay, since each fills its own
// language's place.
inline constexpr Localized kEndGame{"END", "END",   "结束", "종료",  "Fine",  "Ende",
                                    "Fin", "Конец", "Fin",  "Einde", "समाप्त", "النهاية"};

}  // namespace quill::texts
