#include "screens/missions/mission_script.h"

#include <algorithm>
#include <utility>

#include "data/system_script.h"
#include "messages/result_recieve_message.h"
#include "platform/engine/scene.h"
#include "screens/missions/mission_texts.h"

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
  loadFlag = answerDue_ = false;
  timer_ = 0;
}

void missionScript::onDisable() { destroy(clearSound_); }

void missionScript::onUpdate() {
  if (std::exchange(answerDue_, false)) startCoinPhase();
  if (loadFlag) return;
  timer_ += kFrameTime;
  if (timer_ >= kLoadDelay) load();
}

void missionScript::load() {
  for (int slot = 0; slot < kDailyMissionCount; ++slot) {
    setup_.starImg.at(slot)->sprite = sysCash_->daylyMissionFlag[slot] ? setup_.starOn : setup_.starOff;
  }
  showCurrentMission();
  timer_ = 0;
  loadFlag = true;
}

void missionScript::missionCalc() {
  // After a game without a score the check comes before the panel has loaded.
  if (!loadFlag) load();

  const systemScript& store = *sysCash_;
  const Mission* mission = findMission(store.missionFlag);
  if (store.allMissionsDone() || mission == nullptr || store.missionNum < mission->target) {
    answerDue_ = true;
    return;
  }
  int slot = 0;
  while (store.daylyMissionFlag[slot]) ++slot;
  clearDrawCalc(slot);
}

void missionScript::clearDrawCalc(int slot) {
  // The store moves on in one step and only the picture lags, so that no save can hold the next mission with
  // the progress of this one.
  systemScript& store = *sysCash_;
  store.daylyMissionFlag[slot] = true;
  store.missionFlag = slot + 1 < kDailyMissionCount ? store.missionKind[slot + 1] : kAllMissionsDone;
  store.missionNum = 0;
  store.getCoins += kMissionRewardCoins;
  send(setup_.resultRoot, &ResultRecieveMessage::getCoinsReCalc);

  Image& star = *setup_.starImg.at(slot);
  star.sprite = setup_.starOn;
  star.object().instantiate(setup_.clearEff);
  clearSound_ = scene().instantiate(setup_.missionClearSE);

  after(kNextMissionTime, [this] {
    setup_.infoText->object().instantiate(setup_.updateEff);
    showCurrentMission();
  });
  after(kCoinPhaseTime, [this] { startCoinPhase(); });
}

void missionScript::showCurrentMission() {
  missionInfoText(sysCash_->allMissionsDone() ? kAllMissionsDone : sysCash_->missionFlag);
}

void missionScript::missionInfoText(int kind) {
  const int progress = sysCash_->missionNum;
  const std::optional<std::string> text = missionText(kind, progress, sysCash_->language);
  if (!text) return;
  setup_.infoText->text = *text;
  setText(*setup_.dailyText, kDailyMissionTitle, sysCash_->language);

  const Mission* mission = findMission(kind);
  setup_.progressBar->fillAmount =
      mission == nullptr ? 1 : std::clamp(float(progress) / float(mission->target), 0.f, 1.f);
}

void missionScript::startCoinPhase() const { send(setup_.resultRoot, &ResultRecieveMessage::startCoinPhase); }

}  // namespace quill
