/*
 * Keeps the day's missions in step with the calendar: a day later than the last login draws and
 * saves new ones, and the same day picks the first open one again.
 */
#include "menus/title/daily_draw.h"

#include "data/system_script.h"
#include "platform/engine/game_object.h"

namespace quill {
namespace {

void daylyDraw(systemScript& store) {
  for (int slot = 0; slot < kDailyMissionCount; ++slot) {
    // When all are done, no slot is taken and missionFlag keeps its value.
    if (store.daylyMissionFlag[slot]) continue;
    store.missionFlag = store.missionKind[slot];
    return;
  }
}

void daylyMissionCalc(systemScript& store, Random& random) {
  store.daylyMissionFlag = {};
  // Each slot is drawn on its own, so a kind can come up twice.
  for (int& kind : store.missionKind) kind = random.between(0, kMissionKindCount - 1);
  store.missionNum = 0;
  daylyDraw(store);
  send(store.object(), &SysRecieveMessage::SaveCalc, kSavePlayer);
}

}  // namespace

int dayNumber(DateTime time) {
  const std::chrono::year_month_day date = dateOf(time);
  return int(date.year()) * 10'000 + int(unsigned(date.month()) * 100 + unsigned(date.day()));
}

void refreshDailyMissions(systemScript& store, DateTime now, Random& random) {
  store.day = dayNumber(now);
  if (store.day > store.loginDay) {
    store.loginDay = store.day;
    daylyMissionCalc(store, random);
  } else if (store.day == store.loginDay) {
    daylyDraw(store);
  }
}

}  // namespace quill
