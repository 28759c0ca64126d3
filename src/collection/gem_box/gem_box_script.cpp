/*
 * Takes one box from purchase to result, keeping the coins, the gem record and the picture in
 * step. A box passes through three phases: buyBox makes it ready, tapCalc draws the gem and starts
 * the reveal, and endReveal leaves the result, from which the player buys again or exits. Gem and
 * price are settled in draw, before the box is told to open, so the timer, the flags and a skip
 * only decide what is seen. Taps, skips and the exit check the phase first, so a late press does
 * nothing.
 */
#include "collection/gem_box/gem_box_script.h"

#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "messages/ranking_data_recieve_message.h"
#include "online/player_record.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/particle_system.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Gems are dull until the card is up, so that the drawn one glints all the more.
constexpr float kDimReflection = 0.4f;
constexpr float kFullReflection = 1;

}  // namespace

void gemBoxScript::onEnable() {
  leaving_ = false;
  setSparkles(false);
  closeButtonCalc();
  if (canPay()) {
    buyBox();
    return;
  }
  // The screen before has tested the balance, but its exit takes time and the charge is made here.
  hideCard();
  setup_.tapTxt->setActive(false);
  // Set before the calls below, because drawBuyButtonCalc does nothing in another phase. With too
  // few coins the screen thus opens on the notice, with the exit at hand.
  tapFlag_ = Phase::kResult;
  getCoinsCalc();
  showChoices(true);
  drawBuyButtonCalc();
}

void gemBoxScript::onDisable() {
  destroy(boxOpenCashSE_);
  charge_.finish();
  // An undrawn box has taken nothing from the stored coins, so clearing the flag is the whole
  // refund.
  unpaid_ = false;
}

void gemBoxScript::onUpdate() {
  charge_.step();
  if (tapFlag_ == Phase::kReveal) stepReveal();
}

bool gemBoxScript::canPay() const { return setup_.systemCash->QuillCoins >= kGemBoxPrice; }

void gemBoxScript::buyBox() {
  tapFlag_ = Phase::kReady;
  hideCard();
  setup_.gem->show(GemView::kNothing);
  setup_.tapTxt->setActive(true);
  showChoices(false);

  // Taken with the draw, so that quitting in front of a shut box costs nothing, and no other save in
  // between can keep the charge without the gem.
  charge_.start(setup_.systemCash->QuillCoins);
  unpaid_ = true;
}

// With a price of 100, say, 250 coins read as 150 before the tap. They still read 150 after it,
// because draw lowers the stored coins and clears the flag together.
int gemBoxScript::balance() const { return setup_.systemCash->QuillCoins - (unpaid_ ? kGemBoxPrice : 0); }

void gemBoxScript::tapCalc() {
  if (tapFlag_ == Phase::kResult) showChoices(true);
  if (tapFlag_ != Phase::kReady) return;

  // Changed before the draw, so that a second tap passes neither test above and cannot draw again.
  tapFlag_ = Phase::kReveal;
  boxOpenCashSE_ = scene().instantiate(setup_.boxOpenSE);
  // Must precede the triggers, which are named after the tier it sets: tier 3 gives "open3",
  // "rank3" and the sound at index 2.
  draw();
  setup_.box->setTrigger("open" + std::to_string(rankNum_));
  setup_.allObj->setTrigger("rank" + std::to_string(rankNum_));
  boxGradeSE_ = scene().instantiate(setup_.Grade.at(std::size_t(rankNum_ - 1)));

  setup_.ringEff->object().setWorldPosition(scene().camera().screenToPlane(pointer().position));
  setup_.ringEff->setTrigger("tap");
  setup_.tapTxt->setActive(false);
  setup_.tapButton->setActive(false);
  setup_.skipButton->setActive(true);
}

void gemBoxScript::draw() {
  const int randomRank = random().between(0, kHighestRoll);
  // A roll of 399 is still tier 1, and 400 is the first of tier 2.
  rankNum_ = tierOfRoll(randomRank);
  const std::span<const int> gems = tierNumbered(rankNum_).gems;
  const int randomGem = random().between(0, int(gems.size()) - 1);
  const int gemNum = gems[std::size_t(randomGem)];
  setup_.gem->show(gemNum);
  languageDrawCalc(gemNum);

  systemScript& store = *setup_.systemCash;
  store.QuillCoins -= kGemBoxPrice;
  unpaid_ = false;
  prize_ = award(store.gemData[gemNum]);
  send(store.object(), &SysRecieveMessage::SaveCalc, kSavePlayer);
  // At the top rank the gem's record is unchanged, so only the coins need saving.
  if (prize_.kind != Prize::Kind::kAlreadyAtTopRank)
    send(store.object(), &SysRecieveMessage::SaveCalc, gemNum);
  updatePlayerRecord(store,
                     {.fields = {RecordField::kCoins},
                      .onFound = [] { logInfo("サーバーへハイスコア保存"); },
                      .onBestSent = [ranking = setup_.rankingObj](
                                        int) { send(ranking, &rankingDataRecieveMessage::getMyRank); }});
  setup_.card.prepare(prize_);
}

void gemBoxScript::languageDrawCalc(int gemId) { setup_.card.describe(gemId, setup_.systemCash->language); }

void gemBoxScript::stepReveal() {
  timer_ += kFrameTime;
  // At most one branch runs in a frame, and the flags make each run once. Sparkles start after 1.2
  // seconds, the card replaces them after 9, and the reveal ends after 10. closeFlag_ keeps the
  // sparkles from starting again under the card.
  if (timer_ > kSparkleTime && !particleFlag_ && !closeFlag_) {
    setSparkles(true);
  } else if (timer_ > kCardTime && particleFlag_) {
    showCard();
  } else if (timer_ > kRevealTime && closeFlag_) {
    endReveal();
  }
}

void gemBoxScript::skipCalc() {
  if (tapFlag_ != Phase::kReveal) return;
  // Once the card is up, a skip only cuts short the wait for the end.
  if (!closeFlag_) {
    setup_.box->setTrigger("skip");
    setup_.allObj->setTrigger("skip");
    showCard();
  }
  destroy(boxGradeSE_);
  endReveal();
}

void gemBoxScript::endReveal() {
  setup_.tapButton->setActive(true);
  setup_.skipButton->setActive(false);
  timer_ = 0;
  closeFlag_ = false;
  tapFlag_ = Phase::kResult;
}

void gemBoxScript::setSparkles(bool on) {
  particleFlag_ = on;
  for (ParticleSystem* sparkles : {setup_.kiraEff.get(), setup_.tincleEff.get()}) {
    on ? sparkles->play() : sparkles->stop();
  }
}

void gemBoxScript::showCard() {
  setSparkles(false);
  setup_.box->setTrigger("ToIdle");
  setup_.gotGem->setActive(true);
  setup_.blkImg->setActive(true);
  setup_.starObj->object().setActive(true);
  setup_.starObj->setTrigger(std::to_string(rankNum_));
  scene().reflectionIntensity = kFullReflection;
  setup_.card.show(prize_);
  closeFlag_ = true;
}

void gemBoxScript::hideCard() {
  setup_.gotGem->setActive(false);
  setup_.blkImg->setActive(false);
  setup_.starObj->object().setActive(false);
  setup_.card.hide();
  scene().reflectionIntensity = kDimReflection;
}

void gemBoxScript::showChoices(bool on) {
  setup_.tapButton->setActive(!on);
  setup_.skipButton->setActive(false);
  setup_.boxButton->setActive(on);
  setup_.exitButton->setActive(on);
}

void gemBoxScript::drawBuyButtonCalc() {
  if (tapFlag_ != Phase::kResult || leaving_) return;
  (canPay() ? setup_.dealObj : setup_.emptyRoot)->setActive(true);
  scene().instantiate(setup_.buttonSE);
  languageCalc();
}

void gemBoxScript::languageCalc() {
  const int language = setup_.systemCash->language;
  setText(*setup_.gemText, texts::kOpenTreasureBox, language);
  setText(*setup_.emptyText, texts::kNotEnoughCoins, language);
  setText(*setup_.emptyNoText, texts::kNo, language);
}

void gemBoxScript::reBoxCalc() {
  setup_.dealObj->setActive(false);
  // The balance is tested again because this is what starts the next charge. A second press finds
  // the phase already back at kReady.
  if (tapFlag_ == Phase::kResult && !leaving_ && canPay()) buyBox();
}

void gemBoxScript::closeButtonCalc() {
  setup_.dealObj->setActive(false);
  setup_.emptyRoot->setActive(false);
}

void gemBoxScript::endButtonCalc() {
  if (tapFlag_ != Phase::kResult || leaving_) return;
  leaving_ = true;
  hideCard();
  setup_.boxButton->setActive(false);
  setup_.exitButton->setActive(false);
  scene().instantiate(setup_.buttonSE);
  setup_.screen->setTrigger("end");
}

void gemBoxScript::moveCalc() {
  setup_.customRoot->setActive(true);
  // The intensity belongs to the whole scene and hideCard has dimmed it, so it must be restored
  // for the next screen.
  scene().reflectionIntensity = kFullReflection;
  object().setActive(false);
}

void gemBoxScript::getCoinsCalc() { charge_.showBalance(balance()); }

void gemBoxScript::rewardSECalc() { scene().instantiate(setup_.coinGetScreenSE); }

}  // namespace quill
