/*
 * Writes the words of the title and its settings panel for one language. The constants are tables
 * whose entries stand in the order of the language index, and changeLanguageCalc goes through the
 * text fields and gives each one its entry. It has to run again whenever the language changes, as
 * nothing here follows the store by itself.
 */
#include "menus/texts/title_texts.h"

#include "data/texts/common_texts.h"
#include "platform/ui/text.h"

namespace quill {
namespace {

// clang-format off
constexpr Localized kLanguage{
    "Language", "言語", "语言", "언어", "Lingua", "Sprache",
    "Langue", "Язык", "Idioma", "Taal", "भाषा", "اللغة"};

constexpr Localized kMusic{
    "BGM", "BGM", "音乐", "배경음", "Musica", "Musik",
    "Musique", "Музыка", "Música", "Muziek", "संगीत", "الموسيقى"};

constexpr Localized kEffects{
    "SE", "効果音", "音效", "효과음", "Effetti", "Effekte",
    "Effets", "Эффекты", "Efectos", "Effecten", "ध्वनि", "المؤثرات"};

constexpr Localized kNotifications{
    "Push Notification", "プッシュ通知", "推送通知", "푸시 알림", "Notifiche push", "Push-Mitteilungen",
    "Notifications push", "Push-уведомления", "Notificaciones push", "Pushmeldingen", "पुश सूचनाएँ", "الإشعارات"};

constexpr Localized kOn{
    "ON", "オン", "开", "켜기", "SÌ", "AN", "OUI", "ВКЛ", "SÍ", "AAN", "चालू", "تشغيل"};

constexpr Localized kOff{
    "OFF", "オフ", "关", "끄기", "NO", "AUS", "NON", "ВЫКЛ", "NO", "UIT", "बंद", "إيقاف"};

// The rows stand in the order of itemTxt, and the third is the item for which the result screen
// shows 15%. Its Arabic entry has a left-to-right mark before the plus sign, which keeps the sign
// on the proper side of the number in right-to-left text.
constexpr std::array<Localized, 3> kItems{{
    {"Add to 5 gems", "宝石を5個追加", "增加5颗宝石", "보석 5개 추가", "5 gemme in più", "5 Edelsteine mehr",
     "5 gemmes de plus", "На 5 камней больше", "5 gemas más", "5 edelstenen extra", "5 रत्न और जोड़ें",
     "5 جواهر إضافية"},
    {"The type of gem decreases\n from 7 to 6", "宝石の種類が\n7→6に減る", "宝石种类\n从7种减为6种",
     "보석 종류가\n7→6으로 감소", "I tipi di gemme\npassano da 7 a 6", "Nur 6 statt 7\nEdelsteinarten",
     "6 types de gemmes\nau lieu de 7", "6 видов камней\nвместо 7", "6 tipos de gemas\nen vez de 7",
     "6 soorten stenen\nin plaats van 7", "रत्नों के प्रकार\n7 से घटकर 6", "تقلّ أنواع الجواهر\nمن 7 إلى 6"},
    {"Score Bonus + 15%", "スコアボーナス\n+15%", "得分加成 +15%", "점수 보너스 +15%", "Bonus punti +15%",
     "Punktebonus +15%", "Bonus de score +15%", "Бонус к очкам +15%", "Bono de puntos +15%", "Scorebonus +15%",
     "स्कोर बोनस +15%", "مكافأة نقاط \u200e+15%"},
}};

// The 200 is fixed in the words, so a change of the reward has to be made here as well. From the
// Italian entry on, a no-break space keeps the amount and its unit on one line.
constexpr Localized kWatchVideo{
    "Watch Ads for 200QCoins! ", "動画を見て\n200QCゲット！", "观看广告\n获得200QC！", "광고 보고\n200QC 받기!",
    "Guarda un video per 200\u00a0QC!", "Video ansehen für 200\u00a0QC!", "Une vidéo pour 200\u00a0QC\u00a0!",
    "Смотрите видео за 200\u00a0QC!", "¡Mira un vídeo por 200\u00a0QC!", "Bekijk een video voor 200\u00a0QC!",
    "विज्ञापन देखें, 200\u00a0QC पाएँ!", "شاهد إعلانًا واربح 200\u00a0QC"};

// The amount is fixed text here too. The Spanish entry opens its exclamation on the second line,
// where the exclaimed part begins.
constexpr Localized kWelcomeBonus{
    "Initial Bonus\n30000 Quill coin\nPresent!",
    "初回ボーナス\n30000 Quill Coin\nプレゼント！",
    "新手奖励\n30000 Quill Coin\n免费赠送！",
    "첫 보너스\n30000 Quill Coin\n선물!",
    "Bonus di benvenuto\n30000 Quill Coin\nin regalo!",
    "Startbonus\n30000 Quill Coins\ngeschenkt!",
    "Bonus de bienvenue\n30000 Quill Coins\nofferts\u00a0!",
    "Стартовый бонус\n30000 Quill Coins\nв подарок!",
    "Bono de bienvenida\n¡30000 Quill Coins\nde regalo!",
    "Welkomstbonus\n30000 Quill Coins\ncadeau!",
    "स्वागत बोनस\n30000 Quill Coin\nउपहार में!",
    "مكافأة الترحيب\n30000 من عملات Quill\nهدية لك!"};
// clang-format on

}  // namespace

void TitleTexts::changeLanguageCalc(int language) const {
  setText(*settings.languageTxt, kLanguage, language);
  setText(*settings.bgmTxt, kMusic, language);
  setText(*settings.seTxt, kEffects, language);
  setText(*settings.pushTxt, kNotifications, language);
  setText(*settings.OnTxt, kOn, language);
  setText(*settings.OffTxt, kOff, language);
  setText(*settings.closeTxt, texts::kClose, language);
  // The loop runs to the size of itemTxt, so kItems needs at least as many rows.
  for (std::size_t item = 0; item < itemTxt.size(); ++item) setText(*itemTxt[item], kItems[item], language);
  setText(*mrTxt, kWatchVideo, language);
  setText(*bonusText, kWelcomeBonus, language);
}

}  // namespace quill
