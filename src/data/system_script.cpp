#include "data/system_script.h"

#include <algorithm>
#include <utility>

#include "data/experience.h"
#include "data/initial_game.h"
#include "data/save_keys.h"
#include "platform/device.h"
#include "platform/engine/engine.h"

namespace quill {
namespace {

/// The line-up and the gems' records are saved one after the other, and a run can end in between. The line-up
/// is the one to believe.
void takePositionsFromLineUp(SavedGame& game) {
  for (const int gemId : kGemIds) {
    const auto slot = std::ranges::find(game.set, gemId);
    game.gemData[gemId].position = slot == game.set.end() ? kNoSlot : int(slot - game.set.begin());
  }
}

}  // namespace

void systemScript::onCreate() {
  platform().device.setTargetFrameRate(kFramesPerSecond);
  if (tryLoad()) return;
  // Memory comes first, so that a new player can play even when the disk is full.
  savedGame() = initialGame(platform().settings, platform().device.now());
  scene().guard(object(), [this] { save(wholeGameValues(*this)); });
}

void systemScript::newRecordCalc() { highScoreCash = std::min(highScoreCash, lastScoreCash); }

void systemScript::levelBonusCalc() { levelBonus = levelBonusOf(level, lastScoreCash); }

void systemScript::nextLevelCalc() { nextExp = playerLevelSpan(level); }

void systemScript::SaveCalc(int code) {
  if (code == kSavePlayer) {
    save(playerValues(*this));
  } else if (code == kSaveAccount) {
    save(accountValues(*this));
  } else if (isGemId(code)) {
    save(gemValues(*this, code));
  }
}

void systemScript::loadSystemData() {
  writeIfDue();
  if (!tryLoad()) throw std::runtime_error("there is no saved game to load");
}

void systemScript::systemResetCalc() {
  writeDue_ = false;
  // Not through `save`: a reset that has failed must not happen later, with some other save.
  platform().saves.commit(wholeGameValues(initialGame(platform().settings, platform().device.now())));
  loadSystemData();
}

void systemScript::nextExpCalc(int gemId) {
  raiseGemThreshold(gemData[gemId]);
  SaveCalc(gemId);
}

void systemScript::settleGame() {
  GameOutcome& game = lastGame;
  game = {.baseScore = lastScoreCash,
          .levelBonus = levelBonusOf(level, lastScoreCash),
          .itemBonus = item3Flag ? lastScoreCash * kItemBonusShare : 0,
          .exp = getExp + amariExp,
          .coins = static_cast<int>(getCoins),
          .missionFlag = missionFlag,
          .missionNum = missionNum,
          .highScore = highScore,
          .level = level,
          .levelAmount = levelAmount,
          .nextExp = nextExp,
          .QuillCoins = QuillCoins};
  game.finalScore = game.baseScore + game.levelBonus + game.itemBonus;

  if (game.newRecord()) highScore = game.finalScore;
  exp += game.exp;
  Pour pour = pourPlayerExp(game.exp, levelAmount, nextExp);
  for (; pour.full; pour = pourPlayerExp(pour.leftover, 0, nextExp)) {
    ++level;
    nextExp = resultLevelSpan(level);
  }
  levelAmount = pour.fill;
  settleMission();
  QuillCoins += game.coinsEarned();
  getExp = 0;
  getCoins = 0;
  SaveCalc(kSavePlayer);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int gemId = set[slot];
    if (!isGemId(gemId)) continue;
    game.gems[slot] = gemData[gemId];
    settleGemExp(gemData[gemId]);
    SaveCalc(gemId);
  }
}

void systemScript::creditLateCoin() {
  ++lastGame.coins;
  ++QuillCoins;
  const Mission* mission = findMission(lastGame.missionFlag);
  if (mission != nullptr && mission->counts == MissionEvent::kCoinCollected) {
    // The game's progress, as its result shows it, takes every coin; the store's only until the game has
    // cleared its mission, since the next one starts at 0 in the next game.
    ++lastGame.missionNum;
    if (!lastGame.missionCleared && !allMissionsDone()) {
      missionNum = lastGame.missionNum;
      settleMission();
      if (lastGame.missionCleared) QuillCoins += kMissionRewardCoins;
    }
  }
  SaveCalc(kSavePlayer);
}

void systemScript::allGemsOpen() {
  SaveValues owned = ownEveryGemValues();
  owned.insert(unwritten_.begin(), unwritten_.end());
  platform().saves.commit(owned);
  loadSystemData();
}

// Only one mission a game, however far past its target the progress went; the next starts at 0.
void systemScript::settleMission() {
  const Mission* mission = findMission(missionFlag);
  if (allMissionsDone() || mission == nullptr || missionNum < mission->target) return;
  int slot = 0;
  while (daylyMissionFlag[slot]) ++slot;
  daylyMissionFlag[slot] = true;
  missionFlag = slot + 1 < kDailyMissionCount ? missionKind[slot + 1] : kAllMissionsDone;
  missionNum = 0;
  lastGame.missionCleared = slot;
}

bool systemScript::tryLoad() {
  const auto isWhole = [](const SaveValues& values) { return readSavedGame(values).has_value(); };
  const std::optional<SaveValues> values = platform().saves.load(isWhole);
  if (!values) return false;
  savedGame() = readSavedGame(*values).value();
  takePositionsFromLineUp(*this);
  password = platform().settings.accountPassword;
  unwritten_.clear();
  return true;
}

void systemScript::save(SaveValues values) {
  // Where a key is in both, merging keeps the newer value.
  values.merge(unwritten_);
  unwritten_ = std::move(values);
  if (std::exchange(writeDue_, true)) return;
  engine().atEndOfFrame([store = Handle(*this)] {
    if (store) store->writeIfDue();
  });
}

void systemScript::writeIfDue() {
  if (!std::exchange(writeDue_, false)) return;
  platform().saves.commit(unwritten_);
  unwritten_.clear();
}

}  // namespace quill
