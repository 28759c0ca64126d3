/*
 * Steps one slot's gauge through the plans in expFlag_. onEnable loads the record and leaves the
 * slot idle until the expCalc message plans the first pour. levelGageDrawCalc then fills the gauge
 * frame by frame; a full one goes through levelUpCalc and a pause back to expCalc, and a partial
 * one goes to finish().
 */
#include "play/level_up/level_result_script.h"

#include <algorithm>
#include <string>

#include "data/experience.h"
#include "data/system_script.h"
#include "messages/ui_recieve_message.h"

namespace quill {

void levelResultScript::onEnable() {
  store_ = setup_.sysObj->get<systemScript>();
  gemNo_ = store_->set[setup_.slotNo];
  record_ = store_->lastGame.gems[setup_.slotNo];
  expFlag_ = Plan::kIdle;

  getExp_ = float(record_.getExp);
  setup_.getExpText->text = "+" + std::to_string(record_.getExp);
  setup_.getExpText->object().setActive(record_.getExp > 0);
  if (isGemId(gemNo_)) {
    setup_.gemImg->show(gemNo_);
    setup_.gageImg->colour = setup_.gaugeColour(gemNo_);
  }
  showLevel();
  const bool highest = record_.GemLevel == kMaxGemLevel;
  setFill(record_.capFlag && highest ? 1 : record_.amount);
  setup_.capImg->setActive(record_.capFlag && !highest);
}

void levelResultScript::expCalc() {
  // This is also reached after each pause, so a level-up that has set the cap ends here, with the
  // gauge back at 0.
  if (record_.capFlag) {
    answer();
    return;
  }
  const Pour pour = pourGemExp(record_, getExp_, currentAmount_);
  expFlag_ = pour.full ? Plan::kFillAndLevelUp : Plan::kFillAndFinish;
  targetExp_ = pour.fill;
  getExp_ = pour.leftover;
}

void levelResultScript::onUpdate() {
  switch (expFlag_) {
    case Plan::kIdle: break;
    case Plan::kFillAndLevelUp:
    case Plan::kFillAndFinish: levelGageDrawCalc(); break;
    case Plan::kPause: gageResetCalc(); break;
    case Plan::kWaitToAnswer: timerCalc(); break;
  }
}

void levelResultScript::levelGageDrawCalc() {
  if (currentAmount_ < targetExp_) {
    // The clamp makes the fill land exactly on the target, and the next frame acts on it. From
    // 0.995 a step of 1/120 would pass 1, so the fill becomes 1.
    setFill(std::min(currentAmount_ + kGagePlus, targetExp_));
  } else if (expFlag_ == Plan::kFillAndLevelUp) {
    levelUpCalc();
  } else {
    finish();
  }
}

void levelResultScript::gageResetCalc() {
  timer_ += kFrameTime;
  if (timer_ <= kPauseSeconds) return;
  setFill(0);
  expCalc();
}

void levelResultScript::timerCalc() {
  timer_ += kFrameTime;
  if (timer_ >= kPauseSeconds) answer();
}

void levelResultScript::levelUpCalc() {
  const int level = record_.GemLevel;
  levelUpGem(record_, getExp_);
  if (record_.GemLevel > level) {
    send(setup_.sysObj, &SysRecieveMessage::baseScoreUpCalc, gemNo_);
    showLevel();
    setup_.capImg->setActive(record_.capFlag);
    setup_.lvRoot->instantiate(setup_.levelUpEff, Vec3(kLevelUpPlaces.at(std::size_t(setup_.slotNo)), 0));
  }
  timer_ = 0;
  // At the highest level there is nothing more to pour, so the gauge stays full during the wait
  // instead of being reset.
  expFlag_ = record_.GemLevel == kMaxGemLevel ? Plan::kWaitToAnswer : Plan::kPause;
}

void levelResultScript::finish() {
  setFill(targetExp_);
  restGem(record_, targetExp_, getExp_);
  answer();
}

void levelResultScript::showLevel() const {
  setup_.levelText->text = "LV " + std::to_string(record_.GemLevel);
}

// The picture and currentAmount_ change together here, so the filling continues from what is
// shown.
void levelResultScript::setFill(float amount) { setup_.gageImg->fillAmount = currentAmount_ = amount; }

void levelResultScript::answer() {
  // Without this, onUpdate would run the finished plan again in the next frame and send a second
  // answer.
  expFlag_ = Plan::kIdle;
  send(setup_.gameUI, &UIRecieveMessage::levelResultEnd);
}

}  // namespace quill
