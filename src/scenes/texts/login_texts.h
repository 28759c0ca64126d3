/*
 * Supplies the phrases for language choice, registration and the start, twelve wordings each,
 * placed by language from English to Arabic. They share a namespace with other text headers, so a
 * name defined here must not be defined again in one that is included beside it.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kChooseLanguage{
    "Choose your language", "言語を選んでください", "请选择语言", "언어를 선택하세요",
    "Scegli la lingua", "Wähle deine Sprache", "Choisissez votre langue",
    "Выберите язык", "Elige tu idioma", "Kies je taal", "अपनी भाषा चुनें", "اختر لغتك"};

inline constexpr Localized kWelcome{
    "Welcome", "ようこそ", "欢迎", "환영합니다", "Ti diamo il benvenuto", "Willkommen", "Bienvenue",
    "Добро пожаловать", "Te damos la bienvenida", "Welkom", "स्वागत है", "مرحبًا بك"};

inline constexpr Localized kRegister{
    "Register", "登録する", "注册", "등록", "Registrati", "Registrieren", "S'inscrire",
    "Зарегистрироваться", "Registrarse", "Registreren", "पंजीकरण करें", "تسجيل"};

inline constexpr Localized kTryAgain{
    "Try again", "再試行", "重试", "다시 시도", "Riprova", "Wiederholen", "Réessayer",
    "Повторить", "Reintentar", "Opnieuw", "फिर से कोशिश करें", "حاول مرة أخرى"};

// Close to kPlayOn in play_texts.h, yet worded apart: the German is "Weiter" here, on to the next
// step, and "Weiterspielen" there, to keep playing.
inline constexpr Localized kGoOn{
    "Continue", "次へ", "继续", "계속", "Continua", "Weiter", "Continuer",
    "Продолжить", "Continuar", "Doorgaan", "आगे बढ़ें", "متابعة"};

inline constexpr Localized kTapToStart{
    "Tap to start", "タップしてスタート", "点击开始", "탭하여 시작", "Tocca per iniziare", "Zum Starten tippen",
    "Touchez pour commencer", "Коснитесь, чтобы начать", "Toca para empezar", "Tik om te beginnen",
    "शुरू करने के लिए टैप करें", "المس للبدء"};
// clang-format on

}  // namespace quill::texts
