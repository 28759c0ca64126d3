#pragma once

#include <optional>
#include <string>

#include "data/language.h"

namespace quill {

// clang-format off
inline constexpr Localized kDailyMissionTitle{
    "Daily Mission", "デイリーミッション", "每日任务", "일일 미션", "Missione del giorno", "Tagesmission",
    "Mission du jour", "Задание дня", "Misión diaria", "Dagmissie", "दैनिक मिशन", "المهمة اليومية"};
// clang-format on

/// What the mission asks, with "35/800" on a line beneath; for `kAllMissionsDone`, that the day is complete.
/// Nothing for any other kind, or when `language` is no language.
std::optional<std::string> missionText(int kind, int progress, int language);

}  // namespace quill
