#pragma once

#include <string>

#include "data/checked_array.h"
#include "data/gem_ids.h"
#include "data/gem_record.h"
#include "data/missions.h"
#include "platform/date_time.h"

namespace quill {

/// The `ObjectID` of a player who has no backend record yet.
inline constexpr const char* kNoObjectId = "test";

/// The steps of the welcome bonus, in `firstBonus`. Opening the how-to earns it, and closing it pays.
inline constexpr int kBonusOpen = 0;
inline constexpr int kBonusEarned = 1;
inline constexpr int kBonusPaid = 2;

/// Room for every gem id to index `gemData` directly. The entries in between stay zero.
inline constexpr int kGemDataSize = 211;

/// Everything that outlives a run of the game.
struct SavedGame {
  /// `Settings::unregisteredMarker` until the player has registered.
  std::string PlayerName;
  /// Always `Settings::accountPassword`.
  std::string password;
  /// 1 to 3, or 0 while none is chosen.
  int iconNum = 0;
  /// The id of the player's backend record, or `kNoObjectId`.
  std::string ObjectID;

  float highScore = 0;
  /// The best that the backend record is known to hold. A higher `highScore` is still to be sent.
  int sentHighScore = 0;
  int QuillCoins = 0;

  /// The player's level, experience total, and the experience that the level spans.
  int level = 0;
  float exp = 0;
  float nextExp = 0;
  /// Experience left over ("amari") for the next result.
  float amariExp = 0;
  /// The fill of the level gauge, 0 to 1.
  float levelAmount = 0;

  /// A `Language`.
  int language = 0;
  /// The notification switch.
  bool pushFlag = false;
  /// The volumes of music and of sound effects, 0 to 1.
  float bgm = 0;
  float se = 0;

  /// The day number on which the daily missions were drawn.
  int loginDay = 0;
  /// The day's missions, in order: whether each is done, and its index into `kMissions`.
  CheckedArray<bool, kDailyMissionCount> daylyMissionFlag;
  CheckedArray<int, kDailyMissionCount> missionKind;
  /// The kind of the current mission, or `kAllMissionsDone`, and its progress.
  int missionFlag = 0;
  int missionNum = 0;

  /// The earliest time of the title's next video reward.
  DateTime nextTime{};
  /// How far the welcome bonus has come.
  int firstBonus = kBonusOpen;

  /// The line-up: the gem id in each slot.
  CheckedArray<int, kSlotCount> set;
  /// Indexed by gem id.
  CheckedArray<Gems_s, kGemDataSize> gemData;

  bool allMissionsDone() const { return daylyMissionFlag[0] && daylyMissionFlag[1] && daylyMissionFlag[2]; }

  bool operator==(const SavedGame&) const = default;
};

}  // namespace quill
