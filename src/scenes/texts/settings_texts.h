#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kSettings{
    "Settings", "設定", "设置", "설정", "Impostazioni", "Einstellungen",
    "Réglages", "Настройки", "Ajustes", "Instellingen", "सेटिंग्स", "الإعدادات"};
// clang-format on

}  // namespace quill::texts
