/*
 * Holds fixed phrases for choosing gems and slots, each with twelve wordings in one shared order
 * of languages. That order, English first and Arabic last, is what ties a string to its language,
 * so a dropped or added string shifts those after it. The phrases are inline constants, so several
 * sources can include them.
 */
#pragma once

#include "data/language.h"

namespace quill::customize {

// clang-format off
inline constexpr Localized kOrganize{
    "Set Gems", "編成", "阵容", "편성", "Formazione", "Aufstellung",
    "Composition", "Состав", "Formación", "Opstelling", "लाइन-अप", "التشكيلة"};
inline constexpr Localized kPlay{
    "Play", "プレイ", "开始游戏", "플레이", "Gioca", "Spielen",
    "Jouer", "Играть", "Jugar", "Spelen", "खेलें", "العب"};
inline constexpr Localized kOk{
    "OK", "OK", "确定", "확인", "OK", "OK", "OK", "Готово", "Aceptar", "OK", "ठीक है", "موافق"};
inline constexpr Localized kReturn{
    "Return", "戻る", "返回", "돌아가기", "Indietro", "Zurück",
    "Retour", "Назад", "Volver", "Terug", "वापस", "رجوع"};

// A full sentence to the player. The Italian, German and Spanish are familiar in tone, the French
// and Russian formal, and kChooseSlot does the same; new wording should match.
inline constexpr Localized kTapForDetails{
    "Tap a gem to see its details", "宝石をタップして詳細を表示", "点击宝石查看详情", "보석을 탭하면 자세히 볼 수 있어요",
    "Tocca una gemma per vederne i dettagli", "Tippe auf einen Edelstein, um mehr zu erfahren",
    "Touchez une gemme pour voir ses détails", "Нажмите на камень, чтобы узнать о нём",
    "Toca una gema para ver sus detalles", "Tik op een edelsteen voor de details",
    "विवरण देखने के लिए रत्न पर टैप करें", "اضغط على جوهرة لعرض تفاصيلها"};
inline constexpr Localized kChooseSlot{
    "Choose a slot to change", "入れ替えるスロットを選択", "请选择要更换的槽位", "바꿀 슬롯을 선택하세요",
    "Scegli il posto da cambiare", "Wähle einen Platz zum Tauschen", "Choisissez l’emplacement à modifier",
    "Выберите ячейку для замены", "Elige el hueco que quieres cambiar", "Kies een plek om te wisselen",
    "बदलने के लिए स्लॉट चुनें", "اختر خانة لتغييرها"};

inline constexpr Localized kCapBroken{
    "Limit broken!", "限界突破！", "突破成功！", "한계 돌파!", "Limite superato!", "Grenze aufgehoben!",
    "Limite brisée !", "Предел снят!", "¡Límite roto!", "Grens opgeheven!", "सीमा टूटी!", "كُسر الحد!"};
// clang-format on

}  // namespace quill::customize
