#pragma once

#include "data/missions.h"

namespace quill {

/// Counts, during one game, what the current daily mission asks for and nothing else.
class MissionCounter {
 public:
  /// The mission's index into `kMissions`, and its progress.
  int missionKind = kAllMissionsDone;
  int missionNum = 0;

  void count(MissionEvent event, int times = 1);
  /// A gem with that id has been merged into another.
  void MissionAllorColorCalc(int gemId);
  /// The same for a held item's merge, which only the missions of one colour count.
  void countItemMergeStep(int gemId);
  /// A gem of that merge count has burst and started zone mode.
  void countBurst(int mergeCount);

 private:
  /// The current mission if it counts `event`, or null.
  const Mission* counting(MissionEvent event) const;
};

}  // namespace quill
