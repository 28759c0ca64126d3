/*
 * Holds the wording of skills and gem names as constant data: shared phrases first, then one row
 * per skill and one per gem. A Localized lists its languages by place: English, Japanese, Chinese,
 * Korean, Italian, German, French, Russian, Spanish, Dutch, Hindi, Arabic. Outside the English
 * card, a skill's description is put together from pieces, a condition, the effect and perhaps a
 * rank gain, so a change to one piece has to read well beside the others. The phrases stand above
 * kSkills because its rows take the address of some of them.
 */
#pragma once

#include <array>

#include "data/gem_ids.h"
#include "data/language.h"

/// The rows that `gemTexts` is made from. Nothing else reads them.
namespace quill::gem_text_table {

// A finished line, label and value together, unlike the labels of the figures, which the panel
// joins with " : " itself. The panel copies the type as it is, so the colon and its spacing belong
// here. The first four languages put a space before the colon and the others do not.
inline constexpr Localized kNormalType{"Type : Normal", "タイプ : ノーマル", "类型 : 普通", "타입 : 노멀", "Tipo: normale", "Typ: Normal", "Type: normal", "Тип: обычный", "Tipo: normal", "Type: normaal", "प्रकार: सामान्य", "النوع: عادي"};
// Differs from the normal line only in the value. The label and the spacing around the colon
// should stay the same in all three type lines of a language, since gems of different types are
// shown in the same text field.
inline constexpr Localized kSpecialType{"Type : Special", "タイプ : スペシャル", "类型 : 特殊", "타입 : 스페셜", "Tipo: speciale", "Typ: Spezial", "Type: spécial", "Тип: особый", "Tipo: especial", "Type: speciaal", "प्रकार: विशेष", "النوع: خاص"};
// Several languages agree here, such as Italian and Spanish with "Tipo: zona", or French and Dutch
// with "Type: zone". Each still needs its own entry, because the place in the list decides the
// language.
inline constexpr Localized kZoneType{"Type : Zone", "タイプ : ゾーン", "类型 : 领域", "타입 : 존", "Tipo: zona", "Typ: Zone", "Type: zone", "Тип: зона", "Tipo: zona", "Type: zone", "प्रकार: ज़ोन", "النوع: منطقة"};
// The braces mark where the number goes, so grade 3 reads "Grade : 3" in English. Arabic has them
// in front of the word, which is why the number cannot simply be added at the end. The panel
// copies the grade text unchanged, so the braces must be filled in before it gets there.
inline constexpr Localized kGrade{"Grade : {}", "グレード : {}", "品级 : {}", "등급 : {}", "Grado : {}", "Güte : {}", "Qualité : {}", "Класс : {}", "Grado : {}", "Klasse : {}", "श्रेणी : {}", "{} : درجة"};
// The opening half of a sentence that an effect completes. Japanese, Chinese and Korean end in a
// clause that runs straight on, while the European languages end in a colon, after which the
// effect stands as a sentence of its own. A new wording has to keep the form that its language's
// effects expect.
inline constexpr Localized kFromFive{"Combining more than 5 causes", "5個以上合体させると", "合成5个以上时", "5개 이상 합치면", "Unendone 5 o più:", "Ab 5 verschmolzenen Juwelen:", "Dès 5 gemmes fusionnées :", "При слиянии 5 и более:", "Al combinar 5 o más:", "Bij 5 of meer samengevoegd:", "5 या अधिक जोड़ने पर", "عند دمج 5 أو أكثر"};
// The counterpart for the zone skills, whose English cards speak of 12 gems instead of 5. It
// follows the same pattern of endings as the phrase for five, so that either can stand before an
// effect.
inline constexpr Localized kFromTwelve{"If you join 12 or more", "12個以上合体させると", "合成12个以上时", "12개 이상 합치면", "Unendone 12 o più:", "Ab 12 verschmolzenen Juwelen:", "Dès 12 gemmes fusionnées :", "При слиянии 12 и более:", "Al combinar 12 o más:", "Bij 12 of meer samengevoegd:", "12 या अधिक जोड़ने पर", "عند دمج 12 أو أكثر"};
// The condition for what a higher rank brings, to be completed by kWiderRange or kLongerEffect. It
// has to fit both: French and Spanish end in a comma here and go on in lower case.
inline constexpr Localized kWithRank{"When the rank goes up", "ランクが上がると", "技能等级提升后", "랭크가 오르면", "Salendo di rango", "Mit steigendem Rang", "Quand le rang augmente,", "С повышением ранга", "Al subir de rango,", "Bij een hogere rang", "रैंक बढ़ने पर", "كلما ارتفعت الرتبة"};
// Five skills point to this one: the three explosions, the flames of hell and the angel's breath.
// The word order depends on kWithRank coming first. German, for example, begins with the verb,
// "wächst die Reichweite.", which only makes a statement after "Mit steigendem Rang".
inline constexpr Localized kWiderRange{"the range gets bigger.", "範囲が広くなる", "范围扩大", "범위가 넓어진다", "il raggio aumenta.", "wächst die Reichweite.", "la portée s'étend.", "растёт радиус действия.", "aumenta el alcance.", "wordt het bereik groter.", "दायरा बढ़ता है।", "اتسع النطاق"};
// For the two skills that raise an appearance rate, where a higher rank adds time and not range.
// As with the wider range, German and Dutch begin with the verb and rely on the opening of
// kWithRank.
inline constexpr Localized kLongerEffect{"Effect time increases", "効果時間が長くなる", "效果时间延长", "효과 시간이 길어진다", "l'effetto dura di più.", "hält die Wirkung länger an.", "l'effet dure plus longtemps.", "эффект длится дольше.", "el efecto dura más.", "duurt het effect langer.", "असर ज़्यादा देर रहता है।", "طالت مدة التأثير"};

// One skill with its picture and wording. The rows of kSkills are written without member names, so
// the order of the members here is the order of the values there. A member added in the middle
// would shift the values of every row, and one added at the end needs a default or a value in each
// row.
struct Skill {
  // Identifies the skill by one of the kSkill constants. This is the skill's id and not a gem's,
  // which is what the rows of kNames hold.
  int id;
  // A path below "skills/" without a file extension. It is the same for all languages, so the
  // picture itself should carry no words.
  const char* icon;
  // A title without a full stop, shown on a line of its own both in the panel and on the card.
  Localized name;
  // A complete statement, because outside the English card it follows a condition. In the European
  // languages other than English it starts with a capital and ends with a full stop, which suits
  // the colon at the end of kFromFive and kFromTwelve.
  Localized effect;
  /// The English card has a wording of its own. The others put the condition before `effect`.
  const char* englishCard;
  /// What a higher rank adds to the skill, if anything.
  const Localized* rankGain = nullptr;
};

// The first seven rows name a rank gain. The last five, kSkillDiamond and the four zone skills,
// leave it out and so hold null, which has to be tested before the pointer is followed. In the
// English cards a line break parts the condition from the effect; kSkillDiamond has no condition
// and stays on one line. A new skill needs the size raised with it, since an extra row does not
// compile.
inline constexpr std::array<Skill, 12> kSkills{{
{kSkillSmallExplosion,
"skills/small_explosion",
{"Small Explosion", "S Explosion", "小爆炸", "소폭발", "Piccola esplosione", "Kleine Explosion", "Petite explosion", "Малый взрыв", "Explosión pequeña", "Kleine explosie", "छोटा विस्फोट", "انفجار صغير"},
{"Cause a small explosion", "小さな爆発を起こす", "引发小型爆炸", "작은 폭발을 일으킨다", "Provoca una piccola esplosione.", "Löst eine kleine Explosion aus.", "Provoque une petite explosion.", "Вызывает малый взрыв.", "Provoca una explosión pequeña.", "Veroorzaakt een kleine explosie.", "छोटा विस्फोट होता है।", "يُحدث انفجارًا صغيرًا"},
"Combining more than 5 causes\na small explosion",
&kWiderRange},
{kSkillMiddleExplosion,
"skills/middle_explosion",
{"Middle Explosion", "M Explosion", "中爆炸", "중폭발", "Esplosione media", "Mittlere Explosion", "Explosion moyenne", "Средний взрыв", "Explosión mediana", "Middelgrote explosie", "मध्यम विस्फोट", "انفجار متوسط"},
{"Cause a Middle explosion", "中くらいの爆発を起こす", "引发中型爆炸", "중간 크기의 폭발을 일으킨다", "Provoca un'esplosione media.", "Löst eine mittlere Explosion aus.", "Provoque une explosion moyenne.", "Вызывает средний взрыв.", "Provoca una explosión mediana.", "Veroorzaakt een middelgrote explosie.", "मध्यम विस्फोट होता है।", "يُحدث انفجارًا متوسطًا"},
"Combining more than 5 causes\na medium  explosion",
&kWiderRange},
{kSkillBigExplosion,
"skills/big_explosion",
{"A big explosion", "L Explosion", "大爆炸", "대폭발", "Grande esplosione", "Große Explosion", "Grande explosion", "Большой взрыв", "Gran explosión", "Grote explosie", "बड़ा विस्फोट", "انفجار كبير"},
{"Cause a large explosion", "大きな爆発を起こす", "引发大型爆炸", "큰 폭발을 일으킨다", "Provoca una grande esplosione.", "Löst eine große Explosion aus.", "Provoque une grande explosion.", "Вызывает большой взрыв.", "Provoca una gran explosión.", "Veroorzaakt een grote explosie.", "बड़ा विस्फोट होता है।", "يُحدث انفجارًا كبيرًا"},
"Combining more than 5 causes\na large explosion",
&kWiderRange},
{kSkillHellfire,
"skills/flames_of_hell",
{"Flames of hell", "地獄の業火", "地狱烈焰", "지옥의 불꽃", "Fiamme dell'inferno", "Flammen der Hölle", "Flammes de l'enfer", "Пламя ада", "Llamas del infierno", "Vlammen van de hel", "नरक की लपटें", "لهيب الجحيم"},
{"Cause fire of hell", "地獄の炎を巻き起こす", "燃起地狱之火", "지옥의 불길을 일으킨다", "Scatena il fuoco dell'inferno.", "Entfacht das Höllenfeuer.", "Déchaîne le feu de l'enfer.", "Разжигает адское пламя.", "Desata el fuego del infierno.", "Ontketent het hellevuur.", "नरक की आग भड़कती है।", "يُشعل نار الجحيم"},
"Combining more than 5 causes\na fire of hell",
&kWiderRange},
{kSkillDiamondBoost,
"skills/ray_of_light",
{"Ray of light", "一筋の光", "一线光芒", "한 줄기 빛", "Raggio di luce", "Lichtstrahl", "Rayon de lumière", "Луч света", "Rayo de luz", "Lichtstraal", "प्रकाश की किरण", "شعاع النور"},
{"The appearance rate of diamond increases", "ダイヤモンドの出現率が上がる", "钻石的出现率提高", "다이아몬드의 출현율이 올라간다", "I diamanti compaiono più spesso.", "Diamanten erscheinen häufiger.", "Les diamants sont plus fréquents.", "Алмазы появляются чаще.", "Aparecen más diamantes.", "Diamanten verschijnen vaker.", "हीरे ज़्यादा बार आते हैं।", "يزداد معدل ظهور الألماس"},
"Combining more than 5 causes\nThe appearance rate of diamond increases",
&kLongerEffect},
{kSkillAngelBreath,
"skills/angels_breath",
{"Angel's breath", "天使の息吹", "天使的气息", "천사의 숨결", "Soffio d'angelo", "Engelshauch", "Souffle d'ange", "Дыхание ангела", "Aliento de ángel", "Engelenadem", "फ़रिश्ते की साँस", "أنفاس الملاك"},
{"Make the surrounding jewelry one step up", "周りの宝石を1段階大きくする", "使周围的宝石提升一级", "주변 보석을 한 단계 키운다", "Le gemme vicine crescono di un grado.", "Juwelen ringsum wachsen um eine Stufe.", "Les gemmes voisines gagnent un palier.", "Соседние камни растут на ступень.", "Las gemas cercanas crecen un nivel.", "Edelstenen rondom groeien een stap.", "आस-पास के रत्न एक स्तर बढ़ते हैं।", "تكبر الجواهر المحيطة درجة واحدة"},
"Combining more than 5 causes\nMake the surrounding jewelry one step up",
&kWiderRange},
{kSkillRawStoneBoost,
"skills/glow_of_gemstone",
{"Glow of gemstone", "原石の輝き", "原石之辉", "원석의 광채", "Bagliore della pietra", "Glanz des Rohsteins", "Éclat de la pierre", "Сияние самородка", "Brillo de la piedra", "Gloed van de steen", "कच्चे रत्न की चमक", "وهج الحجر الخام"},
{"The appearance rate of rough stone rises", "原石の出現率が上がる", "原石的出现率提高", "원석의 출현율이 올라간다", "Le pietre grezze compaiono più spesso.", "Rohsteine erscheinen häufiger.", "Les pierres brutes sont plus fréquentes.", "Самородки появляются чаще.", "Aparecen más piedras en bruto.", "Ruwe stenen verschijnen vaker.", "कच्चे पत्थर ज़्यादा बार आते हैं।", "يزداد معدل ظهور الأحجار الخام"},
"Combining more than 5 causes\nthe appearance rate of the gemstone increases",
&kLongerEffect},
{kSkillDiamond,
"skills/seven_colours_wind",
{"Seven colors wind", "七色の風", "七彩之风", "일곱 빛깔 바람", "Vento dei sette colori", "Wind der sieben Farben", "Vent aux sept couleurs", "Семицветный ветер", "Viento de siete colores", "Zevenkleurige wind", "सतरंगी हवा", "رياح الألوان السبعة"},
{"You can combine with any gem.", "どの宝石とも合体できる", "可与任何宝石合成", "어떤 보석과도 합칠 수 있다", "Si unisce a qualsiasi gemma.", "Verschmilzt mit jedem Juwel.", "Fusionne avec toutes les gemmes.", "Соединяется с любым камнем.", "Se combina con cualquier gema.", "Smelt samen met elke edelsteen.", "किसी भी रत्न से जुड़ सकता है।", "يمكن دمجه مع أي جوهرة"},
"You can combine with any gem"},
{kSkillZoneRawStone,
"skills/reincarnation",
{"Reincarnation", "輪廻転生", "轮回转生", "윤회전생", "Reincarnazione", "Wiedergeburt", "Réincarnation", "Перерождение", "Reencarnación", "Reïncarnatie", "पुनर्जन्म", "الولادة من جديد"},
{"It turns into an original stone", "原石に生まれ変わる", "变回原石", "원석으로 돌아간다", "Torna a essere una pietra grezza.", "Wird wieder zum Rohstein.", "Redevient une pierre brute.", "Превращается в самородок.", "Vuelve a ser una piedra en bruto.", "Wordt weer een ruwe steen.", "फिर से कच्चा पत्थर बन जाता है।", "يعود حجرًا خامًا"},
"If you join 12 or more\nreturn to the gemstones"},
{kSkillZoneDiamond,
"skills/devious_change",
{"Devious change", "変幻自在", "变幻莫测", "변화무쌍", "Mutamento astuto", "Listige Wandlung", "Métamorphose rusée", "Хитрое превращение", "Cambio astuto", "Listige verandering", "मायावी बदलाव", "تحوّل ماكر"},
{"Change to diamonds.", "ダイヤモンドに変化する", "变成钻石", "다이아몬드로 변한다", "Si trasforma in diamante.", "Wird zum Diamanten.", "Se change en diamant.", "Превращается в алмаз.", "Se convierte en diamante.", "Verandert in een diamant.", "हीरे में बदल जाता है।", "يتحول إلى ألماس"},
"When 12 or more are combined\nit changes to diamond"},
{kSkillZoneTime,
"skills/spatiotemporal_distortion",
{"Spatiotemporal distortion", "時空の歪み", "时空扭曲", "시공의 왜곡", "Distorsione spaziotemporale", "Raumzeitkrümmung", "Distorsion spatio-temporelle", "Искажение пространства-времени", "Distorsión espaciotemporal", "Ruimtetijdvervorming", "दिक्-काल विकृति", "تشوّه الزمكان"},
{"Increase remaining time", "残り時間が増える", "增加剩余时间", "남은 시간이 늘어난다", "Aumenta il tempo rimasto.", "Verlängert die Restzeit.", "Augmente le temps restant.", "Добавляет время.", "Aumenta el tiempo restante.", "Verlengt de resterende tijd.", "बचा हुआ समय बढ़ता है।", "يزداد الوقت المتبقي"},
"When 12 or more are combined\nthe remaining time increases"},
{kSkillZoneExplosion,
"skills/blue_flame",
{"Blue flame", "蒼き炎", "蓝色火焰", "푸른 불꽃", "Fiamma blu", "Blaue Flamme", "Flamme bleue", "Синее пламя", "Llama azul", "Blauwe vlam", "नीली ज्वाला", "اللهب الأزرق"},
{"It causes a blue massive explosion.", "青い超新星爆発を起こす", "引发蓝色超新星爆炸", "푸른 초신성 폭발을 일으킨다", "Esplode in una supernova blu.", "Explodiert als blaue Supernova.", "Explose en une supernova bleue.", "Взрывается синей сверхновой.", "Estalla en una supernova azul.", "Ontploft als een blauwe supernova.", "नीला सुपरनोवा विस्फोट होता है।", "يُحدث انفجارًا نجميًا أزرق هائلًا"},
"If you join 12 or more\nit will cause a supernova explosion"},
}};

// The name of one gem in all languages. As with Skill, the rows give their values by position, so
// the order of the members must match them.
struct Name {
  // The gem's id, which also stands in the tier lists of the box. Ids have gaps, running from 0 to
  // 16, then 100 and 101, then 200 to 209, so they cannot serve as an index into kNames: Diamond
  // has id 100 but is the eighteenth row, at index 17.
  int id;
  // Where a language has no spelling of its own in the table, the Latin name is repeated, as
  // "Goshenite" is for Chinese, Italian and Russian. The place is never left out, because the
  // entries after it would then move to the wrong language.
  Localized text;
  /// Where the English card spells the name differently.
  const char* englishCard = nullptr;
};

// There are 29 rows, one for each id in the four tier lists, so each gem a box can yield has a
// name here. A new gem needs its row and a higher kGemCount together, as an extra row alone does
// not compile. Only Hellfire has a spelling of its own for the English card, in lower case; in the
// other rows that pointer is null and must be tested before use.
inline constexpr std::array<Name, kGemCount> kNames{{
{0, {"Ruby", "ルビー", "红宝石", "루비", "Rubino", "Rubin", "Rubis", "Рубин", "Rubí", "Robijn", "माणिक", "ياقوت أحمر"}},
{1, {"Citrin", "シトリン", "黄水晶", "시트린", "Citrino", "Citrin", "Citrine", "Цитрин", "Citrino", "Citrien", "Citrin", "سترين"}},
{2, {"Emelard", "エメラルド", "祖母绿", "에메랄드", "Smeraldo", "Smaragd", "Émeraude", "Изумруд", "Esmeralda", "Smaragd", "पन्ना", "زمرد"}},
{3, {"Aquamarine", "アクアマリン", "海蓝宝石", "아쿠아마린", "Acquamarina", "Aquamarin", "Aigue-marine", "Аквамарин", "Aguamarina", "Aquamarijn", "एक्वामरीन", "أكوامارين"}},
{4, {"Sapphire", "サファイア", "蓝宝石", "사파이어", "Zaffiro", "Saphir", "Saphir", "Сапфир", "Zafiro", "Saffier", "नीलम", "ياقوت أزرق"}},
{5, {"Amethyst", "アメジスト", "紫水晶", "자수정", "Ametista", "Amethyst", "Améthyste", "Аметист", "Amatista", "Amethist", "जमुनिया", "جمشت"}},
{6, {"Garnet", "ガーネット", "石榴石", "가넷", "Granato", "Granat", "Grenat", "Гранат", "Granate", "Granaat", "गार्नेट", "غارنيت"}},
{7, {"Peridot", "ペリドット", "橄榄石", "페리도트", "Peridoto", "Peridot", "Péridot", "Перидот", "Peridoto", "Peridoot", "पेरिडॉट", "زبرجد"}},
{8, {"Hellfire", "ヘルファイア", "地狱火", "헬파이어", "Fuoco infernale", "Höllenfeuer", "Feu infernal", "Адский огонь", "Fuego infernal", "Hellevuur", "नरकाग्नि", "نار الجحيم"}, "hellfire"},
{9, {"Benitoite", "ベニトアイト", "蓝锥矿", "베니토아이트", "Benitoite", "Benitoit", "Bénitoïte", "Бенитоит", "Benitoíta", "Benitoiet", "Benitoite", "Benitoite"}},
{10, {"Kornerupine", "コーネルピン", "柱晶石", "코네루핀", "Kornerupina", "Kornerupin", "Kornérupine", "Корнерупин", "Kornerupina", "Kornerupien", "Kornerupine", "Kornerupine"}},
{11, {"Crystal", "クリスタル", "水晶", "크리스털", "Cristallo", "Kristall", "Cristal", "Хрусталь", "Cristal", "Kristal", "स्फटिक", "بلور"}},
{12, {"Angel heart", "エンジェルハート", "天使之心", "엔젤 하트", "Cuore d'angelo", "Engelsherz", "Cœur d'ange", "Сердце ангела", "Corazón de ángel", "Engelenhart", "फ़रिश्ते का दिल", "قلب الملاك"}},
{13, {"Axinite", "アキシナイト", "斧石", "액시나이트", "Axinite", "Axinit", "Axinite", "Аксинит", "Axinita", "Axiniet", "Axinite", "أكسينيت"}},
{14, {"Kunzite", "クンツァイト", "紫锂辉石", "쿤자이트", "Kunzite", "Kunzit", "Kunzite", "Кунцит", "Kunzita", "Kunziet", "Kunzite", "كونزيت"}},
{15, {"Apatite", "アパタイト", "磷灰石", "아파타이트", "Apatite", "Apatit", "Apatite", "Апатит", "Apatito", "Apatiet", "एपेटाइट", "أباتيت"}},
{16, {"Moonstone", "ムーンストーン", "月光石", "문스톤", "Pietra di luna", "Mondstein", "Pierre de lune", "Лунный камень", "Piedra lunar", "Maansteen", "Moonstone", "حجر القمر"}},
{100, {"Diamond", "ダイヤモンド", "钻石", "다이아몬드", "Diamante", "Diamant", "Diamant", "Алмаз", "Diamante", "Diamant", "हीरा", "ألماس"}},
{101, {"Emperor Diamond", "エンペラーダイヤモンド", "帝王钻石", "엠퍼러 다이아몬드", "Diamante imperiale", "Kaiserdiamant", "Diamant impérial", "Императорский алмаз", "Diamante imperial", "Keizersdiamant", "सम्राट हीरा", "ألماس الإمبراطور"}},
{200, {"Goshenite", "ゴシェナイト", "Goshenite", "고셰나이트", "Goshenite", "Goshenit", "Goshénite", "Goshenite", "Goshenita", "Gosheniet", "Goshenita", "Goshenita"}},
{201, {"Onyx", "オニキス", "缟玛瑙", "오닉스", "Onice", "Onyx", "Onyx", "Оникс", "Ónice", "Onyx", "ओनिक्स", "عقيق أسود"}},
{202, {"Topaz", "トパーズ", "黄玉", "토파즈", "Topazio", "Topas", "Topaze", "Топаз", "Topacio", "Topaas", "पुखराज", "توباز"}},
{203, {"Red Opal", "レッドオパール", "红欧泊", "레드 오팔", "Opale rosso", "Roter Opal", "Opale rouge", "Красный опал", "Ópalo rojo", "Rode opaal", "लाल ओपल", "أوبال أحمر"}},
{204, {"Amber", "アンバー", "琥珀", "호박", "Ambra", "Bernstein", "Ambre", "Янтарь", "Ámbar", "Barnsteen", "कहरुवा", "كهرمان"}},
{205, {"Alexandrite", "アレキサンドライト", "变石", "알렉산드라이트", "Alessandrite", "Alexandrit", "Alexandrite", "Александрит", "Alejandrita", "Alexandriet", "Alexandrite", "ألكسندريت"}},
{206, {"Celestite", "セレスタイト", "天青石", "셀레스타이트", "Celestina", "Coelestin", "Célestine", "Целестин", "Celestina", "Celestien", "Celestite", "Celestite"}},
{207, {"Ametrine", "アメトリン", "紫黄晶", "아메트린", "Ametrino", "Ametrin", "Amétrine", "Аметрин", "Ametrino", "Ametrien", "Ametrine", "أمترين"}},
{208, {"Royal Blue", "ロイヤルブルー", "皇家蓝", "로열 블루", "Blu reale", "Königsblau", "Bleu royal", "Королевский синий", "Azul real", "Koningsblauw", "रॉयल ब्लू", "الأزرق الملكي"}},
{209, {"Tourmaline", "トルマリン", "碧玺", "투르말린", "Tormalina", "Turmalin", "Tourmaline", "Турмалин", "Turmalina", "Toermalijn", "टूमलाइन", "تورمالين"}},
}};

}  // namespace quill::gem_text_table
