/*
 * Leads the play screen by passing calls between the field, the store, the clock and its own
 * parts. onCreate fills the two cached handles that nearly everything else here reads. onUpdate
 * then steps the shake and the held item each frame, and the boosts only until time is up. ended_
 * and movieRewardFlag block a second END and a second video reward.
 */
#include "play/screen/ui_script.h"

#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "messages/level_result_recieve_message.h"
#include "messages/time_recieve_message.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/scene.h"
#include "play/field/tum_script.h"

namespace quill {

// setup_ is declared before the parts and so is initialised first. They must read from it, as the
// parameter has been moved from by then.
UIScript::UIScript(Setup setup)
    : setup_(std::move(setup)),
      shake_(setup_.shake),
      dia_(setup_.dia),
      gemStone_(setup_.gemStone),
      offer_(setup_.offer),
      item_(setup_.item) {}

void UIScript::onCreate() {
  MainCash_ = setup_.Main->get<tumScript>();
  sysObjCash_ = setup_.sysObj->get<systemScript>();
}

void UIScript::onEnable() {
  ended_ = false;
  levelCalcFlag_ = 0;
  clearPlay();
  setup_.levelText->text = "LV " + std::to_string(sysObjCash_->level);
  setup_.levelGage->fillAmount = sysObjCash_->levelAmount;

  const int language = sysObjCash_->language;
  offer_.reset(language);
  setText(*setup_.normalText, texts::kNormalHeading, language);
  setText(*setup_.specialText, texts::kSpecialHeading, language);
  setText(*setup_.zoneText, texts::kZoneHeading, language);
}

void UIScript::onDisable() { clearPlay(); }

void UIScript::onUpdate() {
  // Once time is up the buttons beside the field stay in view, dimmed, but no longer give under the finger.
  shake_.takeTaps(!MainCash_->endFlag);
  item_.takeTaps(!MainCash_->endFlag);
  // Stepped after time-up too, so that a shake begun just before it still ends and the effector
  // returns to its resting force.
  shake_.step();
  item_.step(*MainCash_);
  // The gauges stand still while time is up, and the field keeps the boost flags last published.
  if (!MainCash_->endFlag) {
    dia_.step();
    gemStone_.step();
    publishBoosts();
  }
  stopRewardedVideo();
}

void UIScript::MainGameStart() { send(setup_.Main, &MainRecieveMessage::startCalc); }

void UIScript::shakeFlagChange() {
  if (!MainCash_->endFlag) shake_.start();
}

void UIScript::ItemCalc() { item_.use(*MainCash_); }

void UIScript::drawStone(int gemId) { item_.take(gemId, *sysObjCash_); }

void UIScript::itemSetEffCalc() { item_.showArrival(); }

void UIScript::diamondUpCalc(float seconds) {
  dia_.start(seconds);
  // Published at once, so the field need not wait for the next update to see the boost.
  publishBoosts();
}

void UIScript::gemStoneUpCalc(float seconds) {
  gemStone_.start(seconds);
  publishBoosts();
}

void UIScript::stopRewardedVideo() { offer_.updateMask(); }

void UIScript::stopAllMusic() {
  currentMusic().pause();
  setup_.kankyo->pause();
  scene().instantiate(setup_.buttonSE);
}

void UIScript::extraDraw() { fire("contineu"); }

void UIScript::playCurrentMusic() {
  currentMusic().play();
  setup_.kankyo->play();
  scene().instantiate(setup_.buttonSE);
}

void UIScript::extraStartButtonDraw() { offer_.showExtraStart(sysObjCash_->language); }

void UIScript::movieRewardCalc() {
  // A reward that comes in after END is dropped. The flag is set before the messages go out, so a
  // repeated call adds no second 8 seconds.
  if (ended_ || sysObjCash_->movieRewardFlag) return;
  sysObjCash_->movieRewardFlag = true;
  send(setup_.Main, &MainRecieveMessage::TimePlusCalc, ContinueOffer::kExtraSeconds);
  send(setup_.timerObj, &TimeRecieveMessage::extraCalc);
  fire("extra");
}

void UIScript::extraStartCalc() {
  // Both flags change before the message, so its receiver already finds the game running.
  MainCash_->startFlag = true;
  MainCash_->endFlag = false;
  send(setup_.Main, &MainRecieveMessage::movieRewardReStartCalc);
}

void UIScript::endCalcButton() {
  if (ended_) return;
  ended_ = true;
  fire("levelStart");
  // Comes before recordGame and settleGame, because the points for a held item belong to the game
  // they record.
  endItemCalc();
  // All that the game has earned is credited and saved here; the panels after it only count it up.
  MainCash_->recordGame();
  sysObjCash_->settleGame();
  scene().instantiate(setup_.buttonSE);
}

void UIScript::endItemCalc() { item_.cashIn(*MainCash_); }

void UIScript::levelResultStart() {
  for (const auto& slot : setup_.slots) send(slot, &levelResultRecieveMessage::expCalc);
}

void UIScript::levelResultEnd() {
  // Counts first, then compares: with three slots, the answers 1 and 2 return here, and the third
  // clears the count and closes the panel.
  if (++levelCalcFlag_ < setup_.slots.size()) return;
  levelCalcFlag_ = 0;
  fire("levelEnd");
}

void UIScript::toResult() {
  send(setup_.Main, &MainRecieveMessage::destroyAllGems);
  send(setup_.sysObj, &SysRecieveMessage::newRecordCalc);
  send(setup_.sysObj, &SysRecieveMessage::levelBonusCalc);
  send(setup_.Main, &MainRecieveMessage::lastScoreCalc);
  setup_.result->setActive(true);
  setup_.MainRoot->setActive(false);
}

void UIScript::clearPlay() {
  shake_.stop();
  item_.reset();
  dia_.stop();
  gemStone_.stop();
  // Follows both stops, so that the field's flags go down with the gauges.
  publishBoosts();
  setup_.BlurImg->setActive(false);
}

void UIScript::publishBoosts() {
  MainCash_->diaUpFlag = dia_.running();
  MainCash_->gemStoneUpFlag = gemStone_.running();
}

AudioSource& UIScript::currentMusic() const {
  // Chosen anew on each call, so pausing and resuming reach the same music only while the zone's
  // state stays the same.
  return MainCash_->zone.started() ? *setup_.zoneBGM : *setup_.normalBGM;
}

void UIScript::fire(std::string_view trigger) const { object().get<Animator>().setTrigger(trigger); }

}  // namespace quill
