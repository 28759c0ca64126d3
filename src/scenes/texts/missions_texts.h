#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
inline constexpr Localized kMissionClear{
    "Mission Clear!", "ミッションクリア！", "任务完成！", "미션 완료!", "Missione compiuta!", "Mission erfüllt!",
    "Mission accomplie\u00a0!", "Задание выполнено!", "¡Misión cumplida!", "Missie geslaagd!", "मिशन पूरा!", "أُنجزت المهمة!"};
// clang-format on

}  // namespace quill::texts
