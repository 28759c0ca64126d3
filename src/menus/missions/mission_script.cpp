/*
 * Draws the panel from a snapshot that `shown` builds, out of the store's present state or the
 * state kept in `lastGame`. After `onEnable` a short wait passes before `load` draws it and raises
 * `loadFlag`. `missionCalc` then either plays the clear, with timed callbacks for the next mission
 * and the coins, or leaves a flag for the next update to start the coins.
 */
#include "menus/missions/mission_script.h"

#include <algorithm>
#include <utility>

#include "data/system_script.h"
#include "menus/texts/mission_texts.h"
#include "messages/result_recieve_message.h"
#include "platform/engine/scene.h"

namespace quill {
namespace {

/// Long enough for the title to have drawn a new day's missions.
constexpr float kLoadDelay = 0.1f;
/// Seconds after a clear.
constexpr float kNextMissionTime = 1.5f;
constexpr float kCoinPhaseTime = 3;

}  // namespace

void missionScript::onEnable() {
  sysCash_ = setup_.sysObj->get<systemScript>();
  loadFlag = answerDue_ = nextShown_ = false;
  timer_ = 0;
}

void missionScript::onDisable() { destroy(clearSound_); }

void missionScript::onUpdate() {
  // Reading the flag also lowers it, so one request starts the coins once.
  if (std::exchange(answerDue_, false)) startCoinPhase();
  if (loadFlag) return;
  timer_ += kFrameTime;
  if (timer_ >= kLoadDelay) load();
}

missionScript::Shown missionScript::shown() const {
  const systemScript& store = *sysCash_;
  Shown now{store.daylyMissionFlag, store.allMissionsDone() ? kAllMissionsDone : store.missionFlag,
            store.missionNum};
  const GameOutcome& game = store.lastGame;
  if (!setup_.afterGame || nextShown_ || !game.missionCleared) return now;
  // The store already counts this slot as done. Its star is taken back in the copy alone, so that
  // `clearDrawCalc` can light it.
  now.done[*game.missionCleared] = false;
  return {now.done, game.missionFlag, game.missionNum};
}

void missionScript::load() {
  const Shown now = shown();
  for (int slot = 0; slot < kDailyMissionCount; ++slot) {
    setup_.starImg.at(slot)->sprite = now.done[slot] ? setup_.starOn : setup_.starOff;
  }
  showCurrentMission();
  timer_ = 0;
  loadFlag = true;
}

void missionScript::missionCalc() {
  // After a game without a score the check comes before the panel has loaded.
  if (!loadFlag) load();
  const std::optional<int> slot = sysCash_->lastGame.missionCleared;
  if (slot) {
    clearDrawCalc(*slot);
  } else {
    answerDue_ = true;
  }
}

// The store has moved on and been paid when the game ended; only the picture lags.
void missionScript::clearDrawCalc(int slot) {
  // Sent before the coins start, because every step of their count is worked out from this amount.
  send(setup_.resultRoot, &ResultRecieveMessage::getCoinsReCalc);

  Image& star = *setup_.starImg.at(slot);
  star.sprite = setup_.starOn;
  star.object().instantiate(setup_.clearEff);
  clearSound_ = scene().instantiate(setup_.missionClearSE);

  // Both delays run from here, so the next mission shows at 1.5 seconds and the coins follow at 3.
  // `nextShown_` must be raised before the redraw, or `shown` would still give the game's mission.
  after(kNextMissionTime, [this] {
    setup_.infoText->object().instantiate(setup_.updateEff);
    nextShown_ = true;
    showCurrentMission();
  });
  after(kCoinPhaseTime, [this] { startCoinPhase(); });
}

void missionScript::showCurrentMission() {
  const Shown now = shown();
  missionInfoText(now.kind, now.progress);
}

void missionScript::missionInfoText(int kind, int progress) {
  const std::optional<std::string> text = missionText(kind, progress, sysCash_->language);
  if (!text) return;
  setup_.infoText->text = *text;
  setText(*setup_.dailyText, kDailyMissionTitle, sysCash_->language);

  const Mission* mission = findMission(kind);
  // A kind without a mission entry gets a full bar. Otherwise a progress of 3 towards 4 gives
  // 0.75, and anything past the target stops at 1.
  setup_.progressBar->fillAmount =
      mission == nullptr ? 1 : std::clamp(float(progress) / float(mission->target), 0.f, 1.f);
}

void missionScript::startCoinPhase() const { send(setup_.resultRoot, &ResultRecieveMessage::startCoinPhase); }

}  // namespace quill
