/*
 * Holds the messages for connecting and registering a name as compile-time constants, each a
 * single inline object shared by the whole program. Every constant lists twelve strings in the
 * same language order, from English and Japanese to Hindi and Arabic, so adding or moving a
 * language means changing all of them alike. The strings of kRegistrationSuccess start with a line
 * break, which puts the message below the text before it.
 */
#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kNoConnection{
    "No connection to the server", "サーバーに接続できません", "无法连接到服务器", "서버에 연결할 수 없습니다",
    "Nessuna connessione al server", "Keine Verbindung zum Server", "Aucune connexion au serveur",
    "Нет соединения с сервером", "No hay conexión con el servidor", "Geen verbinding met de server",
    "सर्वर से कनेक्शन नहीं है", "لا يوجد اتصال بالخادم"};

inline constexpr Localized kConnectionSuccess{
    "Connection success", "接続しました", "连接成功", "연결되었습니다",
    "Connessione riuscita", "Verbindung hergestellt", "Connexion réussie",
    "Соединение установлено", "Conexión establecida", "Verbinding gemaakt",
    "कनेक्शन सफल रहा", "تم الاتصال بنجاح"};

// The limit of 12 is written out in every translation, so a changed limit means editing all twelve
// strings. The line break puts the limit below the request.
inline constexpr Localized kNamePlaceholder{
    "Please enter your name\n(Up to 12 characters can be input)",
    "名前を入力してください\n（12文字まで）",
    "请输入你的名字\n（最多12个字符）",
    "이름을 입력해 주세요\n(최대 12자)",
    "Inserisci il tuo nome\n(massimo 12 caratteri)",
    "Bitte gib deinen Namen ein\n(höchstens 12 Zeichen)",
    "Saisissez votre nom\n(12 caractères au maximum)",
    "Введите своё имя\n(не более 12 символов)",
    "Escribe tu nombre\n(12 caracteres como máximo)",
    "Voer je naam in\n(maximaal 12 tekens)",
    "कृपया अपना नाम लिखें\n(अधिकतम 12 अक्षर)",
    "يرجى إدخال اسمك\n(12 حرفًا كحد أقصى)"};

// The translations don't all say "icon": the German asks for a picture, the Chinese for an avatar.
inline constexpr Localized kSelectIcon{
    "Select Icon", "アイコンを選択", "选择头像", "아이콘 선택",
    "Scegli un'icona", "Wähle ein Bild", "Choisissez une icône",
    "Выберите значок", "Elige un icono", "Kies een pictogram",
    "आइकन चुनें", "اختر أيقونة"};

// Only the Japanese string carries a line break; the others are a single line.
inline constexpr Localized kNameTaken{
    "That name is already in use.", "その名前は\nすでに使われています。", "该名字已被使用。", "이미 사용 중인 이름입니다.",
    "Questo nome è già in uso.", "Dieser Name ist schon vergeben.", "Ce nom est déjà utilisé.",
    "Это имя уже занято.", "Ese nombre ya está en uso.", "Die naam is al in gebruik.",
    "यह नाम पहले से इस्तेमाल में है।", "هذا الاسم مستخدم بالفعل."};

// The counterpart of kConnectionSuccess, for an attempt that did not work out. kNoConnection names
// the server as what can't be reached.
inline constexpr Localized kConnectionFailed{
    "Connection Failed", "接続に失敗しました", "连接失败", "연결에 실패했습니다",
    "Connessione non riuscita", "Verbindung fehlgeschlagen", "Échec de la connexion",
    "Не удалось подключиться", "Error de conexión", "Verbinding mislukt",
    "कनेक्शन विफल रहा", "فشل الاتصال"};

/// Follows the player's name.
inline constexpr Localized kRegistrationSuccess{
    "\nRegistration success!", "\n登録が完了しました！", "\n注册成功！", "\n등록이 완료되었습니다!",
    "\nRegistrazione riuscita!", "\nRegistrierung erfolgreich!", "\nInscription réussie !",
    "\nРегистрация завершена!", "\n¡Registro completado!", "\nRegistratie gelukt!",
    "\nपंजीकरण सफल रहा!", "\nتم التسجيل بنجاح!"};
// clang-format on

}  // namespace quill::texts
