/*
 * Progress goes up if `counting` finds that the current mission asks for the event; without a
 * mission, or with one that counts something else, the calls change nothing.
 */
#include "play/field/mission_counter.h"

namespace quill {

void MissionCounter::count(MissionEvent event, int times) {
  if (counting(event) != nullptr) missionNum += times;
}

void MissionCounter::MissionAllorColorCalc(int gemId) {
  const Mission* mission = counting(MissionEvent::kMergeStep);
  if (mission != nullptr && inColourFamily(gemId, mission->family)) ++missionNum;
}

void MissionCounter::countItemMergeStep(int gemId) {
  const Mission* mission = counting(MissionEvent::kMergeStep);
  // Missions for any colour stop here; for the others the call below compares the gem's family.
  if (mission != nullptr && mission->family != ColourFamily::kAny) MissionAllorColorCalc(gemId);
}

void MissionCounter::countBurst(int mergeCount) {
  const Mission* mission = counting(MissionEvent::kBurst);
  // A burst of exactly `minMergeCount` counts.
  if (mission != nullptr && mergeCount >= mission->minMergeCount) ++missionNum;
}

const Mission* MissionCounter::counting(MissionEvent event) const {
  const Mission* mission = findMission(missionKind);
  return mission != nullptr && mission->counts == event ? mission : nullptr;
}

}  // namespace quill
