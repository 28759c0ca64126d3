/*
 * Steps the parts of a `Visit` each frame and passes control between them by return values and
 * messages. When the gauge comes to rest, `missionCalc` goes to the mission panel, and the coins
 * wait for its `startCoinPhase` in reply. An exit goes through `leave`, which records the
 * destination and fires a clip, and `endCalc` then switches the screens.
 */
#include "menus/result/result_script.h"

#include "data/prices.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "messages/mission_recieve_message.h"
#include "messages/ranking_data_recieve_message.h"
#include "online/player_record.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"

namespace quill {

void resultScript::onCreate() { sysCash_ = setup_.sysObj->get<systemScript>(); }

void resultScript::onEnable() {
  showExits(false);
  // The level and coin parts copy their starting values from `lastGame` as they are built, so the
  // store must have finished with the game before this screen is switched on.
  visit_ = std::make_shared<Visit>(setup_, *sysCash_);
}

void resultScript::onDisable() {
  showExits(false);
  hideMessages();
  setup_.score.newRecord->setActive(false);
  sysCash_->getCoins = 0;
  sysCash_->item3Flag = false;
  // Comes while the visit still exists, since it may send one last request. Dropping the visit
  // afterwards is what tells the backend's callbacks that they are late.
  visit_->rank.close();
  destroy(visit_->rankUpSound);
  visit_.reset();
}

void resultScript::onUpdate() {
  Visit& visit = *visit_;
  if (!visit.numFlag) drawFirstFrame();
  if (visit.score.getNumCalc()) visit.level.start();
  // The gauge and the coins return false until they are started, so both can be stepped in every
  // frame.
  if (visit.level.levelGageDrawCalc()) send(setup_.missionObj, &MissionRecieveMessage::missionCalc);
  visit.level.gageResetCalc();
  if (visit.coins.coinResultCalc()) finishCoinPhase();
  // Once an exit is under way no answer is polled, so neither the list nor a rank-up opens over a
  // screen that is leaving.
  if (!visit.destination) watchRanking();
}

// Not when the screen is switched on: the number displays come on after it, and show 0 as they do.
void resultScript::drawFirstFrame() {
  visit_->score.drawFirstFrame();
  visit_->level.drawFirstFrame();
  visit_->coins.drawFirstFrame();
  visit_->rank.drawFirstFrame();
  visit_->numFlag = true;
}

void resultScript::finishCoinPhase() {
  showExits(true);
  updateBackendRecord();
}

void resultScript::updateBackendRecord() {
  // Held weakly because a shared pointer in the callbacks would keep the visit alive after the
  // screen has closed, and `expired` would never report it.
  const std::weak_ptr<Visit> visit = visit_;
  RecordUpdate update{.fields = {RecordField::kLevel, RecordField::kCoins, RecordField::kLanguage},
                      .highScore = visit_->score.newRecord()};
  update.onFailed = [visit, root = Handle(object())] {
    if (!visit.expired()) send(root, &ResultRecieveMessage::drawWarningCalc);
  };
  // Also a best that an earlier game could not send: it changes the rank as a new record does.
  update.onBestSent = [visit, ranking = setup_.rank.rankingObj](int score) {
    // Only the visit that sent the update shows the rank. An answer that comes during a later
    // visit finds its own expired and takes the path below.
    if (const auto current = visit.lock()) return current->rank.newRankingCalc(score);
    send(ranking, &rankingDataRecieveMessage::getMyRank);
  };
  updatePlayerRecord(*sysCash_, std::move(update));
}

void resultScript::watchRanking() {
  switch (visit_->rank.step()) {
    case RankWatch::Outcome::kNothing: return;
    // Returns at once, because the code after the switch would hide the warning again.
    case RankWatch::Outcome::kTimedOut: return drawWarningCalc();
    case RankWatch::Outcome::kListArrived: fire("rankingStart"); break;
    case RankWatch::Outcome::kRankedUp: fire("newRank"); break;
    case RankWatch::Outcome::kRankKept: break;
  }
  hideMessages();
  setup_.score.tincle0Obj->setActive(false);
}

void resultScript::startRankingCalc() {
  click();
  visit_->rank.startRankingCalc();
}

void resultScript::closeRankingCalc() {
  // Makes the rank part idle again, so a record's score that waited behind the list is asked for
  // at the next step.
  visit_->rank.dismiss();
  setup_.score.tincle0Obj->setActive(true);
  fire("rankingEnd");
}

void resultScript::rankUpSECalc() { visit_->rankUpSound = scene().instantiate(setup_.rankUpSE); }

void resultScript::endNewRank() {
  visit_->rank.dismiss();
  fire("newRankEnd");
}

void resultScript::drawWarningCalc() {
  // A failure reported after an exit was taken is dropped, as `leave` has already cleared the
  // messages.
  if (!visit_->destination) show(setup_.errorInfo, texts::kCanNotConnect);
}

void resultScript::closeErrorInfoCalc() {
  hideMessages();
  click();
}

void resultScript::backToTitleCalc() {
  if (leave(*setup_.titleObj, "resultEnd")) click();
}

void resultScript::retryCalc() { leave(*setup_.mainObj, "resultEnd"); }

void resultScript::customCalc() {
  if (leave(*setup_.customObj, "resultEnd")) click();
}

void resultScript::askJewelryBoxCalc() {
  if (refuseGemBox()) return;
  show(setup_.gemBoxConfirm, texts::kOpenTreasureBox);
  click();
}

void resultScript::jewelryBoxCalc() {
  // The balance is checked again here, since the earlier check only opened the question. A refusal
  // stops before `leave`, so no exit is taken and no click is heard.
  if (!refuseGemBox() && leave(*setup_.gemBoxRoot, "resultEnd")) click();
}

bool resultScript::refuseGemBox() {
  // A balance equal to the price is enough.
  if (sysCash_->QuillCoins >= kGemBoxPrice) return false;
  show(setup_.notEnoughCoins, texts::kNotEnoughCoins);
  return true;
}

void resultScript::returnTitleButtonCalc() {
  if (leave(*setup_.loginObj, "returnTitle")) click();
}

bool resultScript::leave(GameObject& destination, std::string_view trigger) {
  // Refuses until the coins are counted and again once an exit is chosen, so a second tap can
  // neither change the destination nor save twice.
  if (!visit_->coins.counted() || visit_->destination) return false;
  visit_->destination = destination;
  hideMessages();
  setup_.score.tincle0Obj->setActive(false);
  save();
  fire(trigger);
  return true;
}

void resultScript::endCalc() {
  // Needs the destination that `leave` has set. It is used before this object goes off, because
  // `onDisable` drops the visit that holds it.
  visit_->destination->setActive(true);
  object().setActive(false);
}

void resultScript::show(const Message& message, const Localized& text) const {
  setText(*message.text, text, sysCash_->language);
  message.root->setActive(true);
}

void resultScript::hideMessages() const {
  for (const Message* message : {&setup_.errorInfo, &setup_.gemBoxConfirm, &setup_.notEnoughCoins}) {
    message->root->setActive(false);
  }
}

void resultScript::showExits(bool shown) const {
  for (const auto& button : setup_.exitButtons) button->setActive(shown);
}

void resultScript::save() const { send(setup_.sysObj, &SysRecieveMessage::SaveCalc, kSavePlayer); }

void resultScript::click() const { scene().instantiate(setup_.clickSE); }

void resultScript::fire(std::string_view trigger) const { object().get<Animator>().setTrigger(trigger); }

}  // namespace quill
