/*
 * Holds shared screen texts, each a `Localized` constant of twelve strings in one fixed order:
 * English, Japanese, Chinese, Korean, Italian, German, French, Russian, Spanish, Dutch, Hindi,
 * Arabic. Only its position ties a string to its language, so two swapped entries compile and show
 * up only on screen. Being `inline constexpr`, each constant is one object however many files
 * include it.
 */
#pragma once

#include "data/language.h"

/// Texts that several screens show.
namespace quill::texts {

// clang-format off
inline constexpr Localized kClose{
    "Close", "閉じる", "关闭", "닫기", "Chiudi", "Schließen",
    "Fermer", "Закрыть", "Cerrar", "Sluiten", "बंद करें", "إغلاق"};

// The Japanese entry is the English word, here and in `kNo`. Translate both or neither, so that
// the pair still matches.
inline constexpr Localized kYes{
    "Yes", "Yes", "是", "예", "Sì", "Ja", "Oui", "Да", "Sí", "Ja", "हाँ", "نعم"};

// `No` stands here four times, for English, Japanese, Italian and Spanish. A repeat can't be left
// out, because the strings after it would move to the wrong languages.
inline constexpr Localized kNo{
    "No", "No", "否", "아니요", "No", "Nein", "Non", "Нет", "No", "Nee", "नहीं", "لا"};

inline constexpr Localized kStart{
    "Start", "スタート", "开始", "시작", "Gioca", "Start",
    "Jouer", "Играть", "Jugar", "Start", "शुरू करें", "ابدأ"};

inline constexpr Localized kHome{
    "Home", "ホーム", "主页", "홈", "Inizio", "Menü",
    "Accueil", "Меню", "Inicio", "Menu", "होम", "الرئيسية"};

// The Russian entry is a noun, "collection", where the others speak of customizing.
inline constexpr Localized kCustomize{
    "Customize", "カスタマイズ", "自定义", "커스터마이즈", "Personalizza", "Anpassen",
    "Personnaliser", "Коллекция", "Personalizar", "Aanpassen", "कस्टमाइज़", "تخصيص"};

inline constexpr Localized kGemBox{
    "Treasure Box", "宝箱", "宝箱", "보물 상자", "Forziere", "Schatztruhe",
    "Coffre", "Сундук", "Cofre", "Schatkist", "संदूक", "صندوق الكنز"};

inline constexpr Localized kRanking{
    "Ranking", "ランキング", "排行榜", "랭킹", "Classifica", "Rangliste",
    "Classement", "Рейтинг", "Clasificación", "Ranglijst", "रैंकिंग", "الترتيب"};

inline constexpr Localized kLevelUp{
    "Level Up!", "レベルアップ！", "升级！", "레벨 업!", "Nuovo livello!", "Neues Level!",
    "Niveau supérieur\u00a0!", "Новый уровень!", "¡Nuevo nivel!", "Level omhoog!", "लेवल बढ़ा!", "مستوى جديد!"};

inline constexpr Localized kCanNotConnect{
    "Can not connect",
    "接続できません",
    "无法连接",
    "연결할 수 없습니다",
    "Impossibile connettersi",
    "Keine Verbindung möglich",
    "Connexion impossible",
    "Не удаётся подключиться",
    "No se puede conectar",
    "Kan geen verbinding maken",
    "कनेक्ट नहीं हो पा रहा है",
    "تعذّر الاتصال"};

inline constexpr Localized kOpenTreasureBox{
    "Can you open the treasure box?\n(10,000 Quill Coins required)",
    "宝箱を開けますか？\n（10,000Quill Coinsが必要）",
    "要打开宝箱吗？\n（需要10,000 Quill Coins）",
    "보물 상자를 열까요?\n(10,000 Quill Coins 필요)",
    "Vuoi aprire il forziere?\n(Servono 10.000 Quill Coins)",
    "Schatztruhe öffnen?\n(10.000 Quill Coins nötig)",
    "Ouvrir le coffre au trésor\u00a0?\n(10\u00a0000 Quill Coins requis)",
    "Открыть сундук с сокровищами?\n(Нужно 10\u00a0000 Quill Coins)",
    "¿Abrir el cofre del tesoro?\n(Se necesitan 10.000 Quill Coins)",
    "Wil je de schatkist openen?\n(10.000 Quill Coins nodig)",
    "क्या ख़ज़ाने का संदूक खोलें?\n(10,000 Quill Coins चाहिए)",
    "هل تريد فتح صندوق الكنز؟\n(يلزم 10,000 من عملات Quill)"};

// Names no amount, so it fits a purchase at any price.
inline constexpr Localized kNotEnoughCoins{
    "You don't have enough Quill Coins.",
    "Quill Coinsが足りません。",
    "Quill Coins不足。",
    "Quill Coins가 부족합니다.",
    "Non hai abbastanza Quill Coins.",
    "Du hast nicht genug Quill Coins.",
    "Vous n'avez pas assez de Quill Coins.",
    "Недостаточно Quill Coins.",
    "No tienes suficientes Quill Coins.",
    "Je hebt niet genoeg Quill Coins.",
    "आपके पास पर्याप्त Quill Coins नहीं हैं।",
    "ليس لديك ما يكفي من عملات Quill"};

/// The headings over the three families of the line-up.
inline constexpr Localized kNormalHeading{
    "- Normal -", "- ノーマル -", "- 正常 -", "- 표준 -", "- Normale -", "- Normal -",
    "- Ordinaire -", "- Нормальный -", "- Normal -", "- Normal -", "- साधारण -", "- عادي -"};

// The dashes are part of the text, as in the headings before and after it.
inline constexpr Localized kSpecialHeading{
    "- Special -", "- スペシャル -", "- 特别 -", "- 특별한 -", "- Speciale -", "- Besondere -",
    "- Spécial -", "- Особый -", "- Especial -", "- speciaal -", "- विशेष -", "- خاص -"};

inline constexpr Localized kZoneHeading{
    "- Zone -", "- ゾーン -", "- 区 -", "- 존 -", "- Zona -", "- Zone -",
    "- Zone -", "- зона -", "- Zona -", "- Zone -", "- क्षेत्र -", "- منطقة -"};
// clang-format on

}  // namespace quill::texts
