/*
 * Turns a mission's kind, its progress and a language index into the text shown for it.
 * missionText turns away an unknown language first, answers a finished day with fixed words, and
 * otherwise looks the mission up. descriptionOf picks the table by the event that the mission
 * counts, and the entry for the language is then filled with the number and the colour. Each table
 * has twelve entries whose position is the language index, so a new language needs one more entry
 * at the same place in each of them.
 */
#include "menus/texts/mission_texts.h"

#include <fmt/core.h>

#include "data/missions.h"

namespace quill {
namespace {

// {0} is the mission's number and {1} its colour. Every number in the table of missions takes the same plural
// form in Russian, and the Arabic rows are worded so that the noun does not depend on it.

// clang-format off
constexpr Localized kComplete{
    "Daily Mission\n Complete!",
    "デイリーミッション\n コンプリート！",
    "每日任务全部完成！",
    "일일 미션\n 모두 완료!",
    "Missioni del giorno\n completate!",
    "Tagesmissionen\n erfüllt!",
    "Missions du jour\n accomplies\u00a0!",
    "Задания дня\n выполнены!",
    "¡Misiones diarias\n completadas!",
    "Dagmissies\n voltooid!",
    "दैनिक मिशन पूरे हुए!",
    "اكتملت المهام اليومية!"};

// The Russian row limits the numbers a mission may ask for: 25 fits it, while 22 would need
// "камня" instead of "камней".
constexpr Localized kCombineGems{
    "Combine {0} gems",
    "宝石を{0}個つなげよう",
    "合成{0}颗宝石",
    "보석 {0}개 합치기",
    "Unisci {0} gemme",
    "Verbinde {0} Edelsteine",
    "Fusionnez {0} gemmes",
    "Объедините {0} камней",
    "Combina {0} gemas",
    "Combineer {0} edelstenen",
    "{0} रत्न जोड़ें",
    "ادمج {0} جوهرة"};

// The placeholders are numbered because their order differs: Japanese and Korean name the colour
// before the number, the others after it. The colour words agree with the noun used here, such as
// "rosse" with "gemme", so another noun may need other colour forms.
constexpr Localized kCombineColour{
    "Combine {0} {1} gems",
    "{1}の宝石を{0}個つなげよう",
    "合成{0}颗{1}宝石",
    "{1} 보석 {0}개 합치기",
    "Unisci {0} gemme {1}",
    "Verbinde {0} {1} Edelsteine",
    "Fusionnez {0} gemmes {1}",
    "Объедините {0} {1} камней",
    "Combina {0} gemas {1}",
    "Combineer {0} {1} edelstenen",
    "{0} {1} रत्न जोड़ें",
    "ادمج {0} جوهرة {1}"};

/// By `ColourFamily`, each in the form that `kCombineColour` needs.
constexpr Localized kColours[] = {
    {"", "", "", "", "", "", "", "", "", "", "", ""},
    {"red", "赤", "红色", "빨간색", "rosse", "rote", "rouges", "красных", "rojas", "rode", "लाल", "حمراء"},
    {"yellow", "黄色", "黄色", "노란색", "gialle", "gelbe", "jaunes", "жёлтых", "amarillas", "gele", "पीले", "صفراء"},
    {"green", "緑", "绿色", "초록색", "verdi", "grüne", "vertes", "зелёных", "verdes", "groene", "हरे", "خضراء"},
    {"blue", "青", "蓝色", "파란색", "blu", "blaue", "bleues", "синих", "azules", "blauwe", "नीले", "زرقاء"},
    {"purple", "紫", "紫色", "보라색", "viola", "violette", "violettes", "фиолетовых", "moradas", "paarse", "बैंगनी", "بنفسجية"},
    {"pink", "ピンク", "粉色", "분홍색", "rosa", "rosa", "roses", "розовых", "rosas", "roze", "गुलाबी", "وردية"}};

constexpr Localized kAcquireExp{
    "Acquire {0} EXP",
    "経験値を{0}獲得しよう",
    "获得{0} EXP",
    "{0} Exp 획득하기",
    "Ottieni {0} punti esperienza",
    "Sammle {0} Erfahrungspunkte",
    "Gagnez {0} points d'expérience",
    "Получите {0} очков опыта",
    "Consigue {0} puntos de experiencia",
    "Verdien {0} ervaringspunten",
    "{0} अनुभव अंक पाएँ",
    "اجمع {0} نقطة خبرة"};

constexpr Localized kAcquireCoins{
    "Acquire {0} QuillCoins",
    "コインを{0}枚集めよう",
    "收集{0}枚金币",
    "코인 {0}개 모으기",
    "Raccogli {0} monete",
    "Sammle {0} Münzen",
    "Ramassez {0} pièces",
    "Соберите {0} монет",
    "Recoge {0} monedas",
    "Verzamel {0} munten",
    "{0} सिक्के इकट्ठा करें",
    "اجمع {0} من العملات"};

// The seven is part of the words and is not filled in, so all twelve entries need a change if
// another size makes a diamond.
constexpr Localized kMakeDiamonds{
    "Change to diamond \n(7 or more bonds)",
    "ダイヤモンドに変化させよう\n（7個以上合体）",
    "将宝石变为钻石\n（合成7颗以上）",
    "다이아몬드로 바꾸기\n(7개 이상 합치기)",
    "Crea dei diamanti\n(unisci almeno 7 gemme)",
    "Erschaffe Diamanten\n(mindestens 7 verbinden)",
    "Créez des diamants\n(7 gemmes ou plus)",
    "Создавайте алмазы\n(от 7 камней)",
    "Crea diamantes\n(combina 7 o más)",
    "Maak diamanten\n(combineer er 7 of meer)",
    "हीरे में बदलें\n(7 या अधिक जोड़कर)",
    "حوّل الجواهر إلى ألماس\n(بدمج 7 أو أكثر)"};

constexpr Localized kBreakStones{
    "Break up {0} pieces of raw ore",
    "原石を{0}個割ろう",
    "敲碎{0}块原石",
    "원석 {0}개 깨기",
    "Spacca {0} pietre grezze",
    "Zerschlage {0} Rohsteine",
    "Brisez {0} pierres brutes",
    "Разбейте {0} самородков",
    "Rompe {0} piedras en bruto",
    "Breek {0} ruwe stenen",
    "{0} कच्चे पत्थर तोड़ें",
    "حطّم {0} حجرًا خامًا"};

// The Arabic entry is built as a number "of the times", which reads the same for 3 and for 11.
constexpr Localized kStartZones{
    "Activate the zone {0} times",
    "ゾーンを{0}回発動させよう",
    "触发{0}次领域",
    "존 {0}회 발동하기",
    "Attiva la zona {0} volte",
    "Aktiviere die Zone {0}-mal",
    "Activez la zone {0} fois",
    "Активируйте зону {0} раз",
    "Activa la zona {0} veces",
    "Activeer de zone {0} keer",
    "ज़ोन {0} बार चालू करें",
    "فعّل المنطقة {0} من المرات"};

// The number is the size of a single merge, not how often it must happen; that stands in the
// progress line beneath.
constexpr Localized kBigBurst{
    "Combine more than {0}",
    "{0}個以上をひとつにしよう",
    "将{0}颗以上宝石合为一颗",
    "{0}개 이상을 하나로 합치기",
    "Unisci almeno {0} gemme in una",
    "Verbinde mindestens {0}\nzu einem Edelstein",
    "Fusionnez au moins {0}\ngemmes en une seule",
    "Объедините не менее {0}\nкамней в один",
    "Combina {0} gemas o más en una",
    "Combineer er minstens {0}\ntot één edelsteen",
    "{0} या अधिक रत्नों को एक में जोड़ें",
    "ادمج {0} جوهرة أو أكثر في واحدة"};

constexpr Localized kUseItems{
    "Use items {0} times",
    "アイテムを{0}回使おう",
    "使用{0}次道具",
    "아이템 {0}회 사용하기",
    "Usa gli oggetti {0} volte",
    "Setze {0}-mal ein Item ein",
    "Utilisez des objets {0} fois",
    "Используйте предметы {0} раз",
    "Usa objetos {0} veces",
    "Gebruik {0} keer een item",
    "आइटम {0} बार इस्तेमाल करें",
    "استخدم الأدوات {0} من المرات"};

// Has no placeholder, so the number and the colour passed to it are ignored.
constexpr Localized kMergeDiamonds{
    "Combine with diamonds and diamonds",
    "ダイヤ同士を合体させよう",
    "将钻石与钻石合成",
    "다이아몬드끼리 합치기",
    "Unisci un diamante a un altro",
    "Verbinde Diamanten miteinander",
    "Fusionnez des diamants entre eux",
    "Объединяйте алмаз с алмазом",
    "Combina diamantes entre sí",
    "Combineer diamanten met elkaar",
    "हीरे को हीरे से जोड़ें",
    "ادمج ماسة مع ماسة"};
// clang-format on

const Localized& descriptionOf(const Mission& mission) {
  // A merge mission leaves the switch and is told apart by colour below. An event without a case
  // of its own would end there too and read as a gem mission.
  switch (mission.counts) {
    case MissionEvent::kMergeStep: break;
    case MissionEvent::kPlayerExp: return kAcquireExp;
    case MissionEvent::kCoinCollected: return kAcquireCoins;
    case MissionEvent::kDiamondMade: return kMakeDiamonds;
    case MissionEvent::kStoneBroken: return kBreakStones;
    case MissionEvent::kZoneStarted: return kStartZones;
    case MissionEvent::kBurst: return kBigBurst;
    case MissionEvent::kItemUsed: return kUseItems;
    case MissionEvent::kDiamondsMerged: return kMergeDiamonds;
  }
  return mission.family == ColourFamily::kAny ? kCombineGems : kCombineColour;
}

}  // namespace

std::optional<std::string> missionText(int kind, int progress, int language) {
  if (!isLanguage(language)) return std::nullopt;
  const auto wordsOf = [language](const Localized& row) { return row.in(language).value_or(""); };
  // Answered before the search for a mission, as this text has no target and no progress line.
  if (kind == kAllMissionsDone) return std::string(wordsOf(kComplete));

  const Mission* mission = findMission(kind);
  if (mission == nullptr) return std::nullopt;
  // A burst mission has two numbers: with a merge size of 10 and a target of 3, the words ask for
  // 10 and the line beneath counts to 3.
  const int number = mission->counts == MissionEvent::kBurst ? mission->minMergeCount : mission->target;
  // The pattern is chosen at run time, so fmt cannot check it while compiling, and a malformed
  // placeholder throws only when its entry is shown. The colour is looked up for every mission
  // that gets here, so kAny needs a row in kColours as well. A red merge mission with a target of
  // 30 reads "Combine 30 red gems" in English.
  const std::string description = fmt::format(fmt::runtime(wordsOf(descriptionOf(*mission))), number,
                                              wordsOf(kColours[static_cast<int>(mission->family)]));
  return fmt::format("{}\n{}/{}", description, progress, mission->target);
}

}  // namespace quill
