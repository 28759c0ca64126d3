#pragma once

#include "data/language.h"

namespace quill {

inline constexpr int kHowToPageCount = 20;

inline constexpr Localized kHowToClose{"Close",  "閉じる", "关闭",   "닫기",  "vicino", "Schließen",
                                       "Fermer", "близко", "Cerrar", "dicht", "पास",    "قريب"};

/// Pages count from 0. Throws for a number that is no page.
const Localized& howToPageText(int page);

}  // namespace quill
