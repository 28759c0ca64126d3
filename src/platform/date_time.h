#pragma once

#include <chrono>

namespace quill {

/// A local calendar date and time of day, as the clock on the player's wall shows it.
using DateTime = std::chrono::local_seconds;

inline std::chrono::year_month_day dateOf(DateTime time) {
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)};
}

}  // namespace quill
