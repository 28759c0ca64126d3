#include "play/level_up/level_result_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/system_script.h"
#include "messages/ui_recieve_message.h"

namespace quill {
namespace {

/// A full gauge takes two seconds.
constexpr float kGagePlus = 1.f / 120;
constexpr float kPauseSeconds = 1;

}  // namespace

void levelResultScript::onEnable() {
  store_ = setup_.sysObj->get<systemScript>();
  gemNo_ = store_->set[setup_.slotNo];
  expFlag_ = Plan::kIdle;

  const Gems_s& record = gem();
  getExp_ = float(record.getExp);
  setup_.getExpText->text = "+" + std::to_string(record.getExp);
  setup_.getExpText->object().setActive(record.getExp > 0);
  if (isGemId(gemNo_)) {
    setup_.gemImg->show(gemNo_);
    setup_.gageImg->colour = setup_.gaugeColour(gemNo_);
  }
  showLevel();
  const bool highest = record.GemLevel == kMaxGemLevel;
  setFill(record.capFlag && highest ? 1 : record.amount);
  setup_.capImg->setActive(record.capFlag && !highest);
}

void levelResultScript::expCalc() {
  if (gem().capFlag) {
    answer();
    return;
  }
  expFlag_ = Plan::kFillAndFinish;
  targetExp_ = currentAmount_;
  if (getExp_ == 0) return;

  const float span = gem().relExp;
  const float reached = getExp_ + std::floor(span * currentAmount_);
  if (reached >= span) {
    expFlag_ = Plan::kFillAndLevelUp;
    targetExp_ = 1;
    getExp_ = reached - span;
  } else {
    targetExp_ = reached / span;
  }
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
  Gems_s& record = gem();
  if (record.GemLevel < kMaxGemLevel) {
    // `nextExpCalc` saves the gem, so the record is complete before it: a game that is killed right after
    // neither credits the experience again nor slips past a cap.
    record.raiseLevel();
    record.amount = 0;
    record.getExp = int(getExp_);
    if (record.stopAtNewCap()) record.getExp = 0;
    send(setup_.sysObj, &SysRecieveMessage::nextExpCalc, gemNo_);
    send(setup_.sysObj, &SysRecieveMessage::baseScoreUpCalc, gemNo_);
    showLevel();
    setup_.capImg->setActive(record.capFlag);
    setup_.lvRoot->instantiate(setup_.levelUpEff, Vec3(kLevelUpPlaces.at(std::size_t(setup_.slotNo)), 0));
  }

  timer_ = 0;
  expFlag_ = Plan::kPause;
  if (record.GemLevel == kMaxGemLevel) {
    record.amount = 1;
    record.getExp = 0;
    save();
    expFlag_ = Plan::kWaitToAnswer;
  }
}

void levelResultScript::finish() {
  setFill(targetExp_);
  Gems_s& record = gem();
  record.amount = targetExp_;
  record.exp += int(getExp_);
  record.getExp = 0;
  save();
  answer();
}

Gems_s& levelResultScript::gem() const { return store_->gemData[gemNo_]; }

void levelResultScript::showLevel() const { setup_.levelText->text = "LV " + std::to_string(gem().GemLevel); }

void levelResultScript::setFill(float amount) { setup_.gageImg->fillAmount = currentAmount_ = amount; }

void levelResultScript::save() const { send(setup_.sysObj, &SysRecieveMessage::SaveCalc, gemNo_); }

void levelResultScript::answer() {
  expFlag_ = Plan::kIdle;
  send(setup_.gameUI, &UIRecieveMessage::levelResultEnd);
}

}  // namespace quill
