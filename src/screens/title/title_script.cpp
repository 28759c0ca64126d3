/*
 * Runs the title screen: its buttons, item choices, coin rewards, ranking request and notices.
 * Leaving for another screen takes two steps: one method fires an animator trigger, and a separate
 * one switches the screens. onUpdate drives what takes time, which is the delayed set-up, the wait
 * for the ranking, the coin count and the video offer. Rewards are stored and saved at once, while
 * the display catches up later.
 */
#include "screens/title/title_script.h"

#include "data/common_texts.h"
#include "data/prices.h"
#include "online/ranking_data_script.h"
#include "platform/device.h"
#include "platform/engine/scene.h"
#include "screens/missions/mission_script.h"
#include "screens/title/daily_draw.h"

namespace quill {
namespace {

// Shorter than the mission panel's own delay of 0.1 s, so that the day's missions are drawn before
// the panel reads them.
constexpr float kSetUpDelay = 0.05f;
constexpr float kRankingTimeout = 5;
constexpr float kStartEffectScale = 1.15f;
// The banner texts passed to credit spell these amounts out, so change both together.
constexpr int kVideoCoins = 200;
constexpr int kWelcomeCoins = 30'000;

}  // namespace

// The helpers are built from `refs_`, which must therefore be declared before them.
titleScript::titleScript(Setup setup)
    : refs_(std::move(setup)),
      items_(refs_.items, *refs_.sysCash, *refs_.AnmCash),
      video_(refs_.video, *refs_.sysCash),
      count_(refs_.count, *refs_.coinObj) {}

// Clearing `coinDrawFlag` and the timer makes onUpdate run setUp once more after the delay.
// resetCalc relies on this to start the title afresh without leaving it.
void titleScript::onEnable() {
  items_.clear();
  video_.withdraw();
  count_.stop();
  coinDrawFlag = false;
  coinTimer = 0;
  refs_.bonusObj->setActive(refs_.sysCash->firstBonus == kBonusOpen);
}

void titleScript::onDisable() {
  video_.withdraw();
  rankFlag = false;
  refs_.loadingObj->setActive(false);
  // A late failure can open this while the title is leaving.
  refs_.errorInfo.root->setActive(false);
}

void titleScript::onUpdate() {
  if (!coinDrawFlag) {
    coinTimer += kFrameTime;
    if (coinTimer >= kSetUpDelay) setUp();
  }
  if (rankFlag) isRankDataCalc();
  count_.step();
  video_.step(platform().device.now());
}

void titleScript::setUp() {
  coinDrawFlag = true;
  const DateTime now = platform().device.now();
  showBalance();
  items_.itemFlagCalc();
  refs_.texts.changeLanguageCalc(refs_.sysCash->language);
  refreshDailyMissions(*refs_.sysCash, now, random());
  video_.rewardedVideoCheck(now);
  // Comes last, so that missions drawn for a new day are saved with the rest.
  save();
}

void titleScript::resetCalc() {
  send(refs_.sysCash->object(), &SysRecieveMessage::systemResetCalc);
  onEnable();
  refs_.daylyRoot->loadFlag = false;
}

// Items and the ways out.

void titleScript::toggleItem(std::size_t item) {
  const int before = items_.coinNum();
  items_.toggle(item);
  if (items_.coinNum() == before) return;
  // A reward that is still being counted would end on the balance from before this choice.
  count_.stop();
  // Passes the old balance and the signed change: going from 1,000 to 700 sends 1,000 and -300.
  refs_.coinObj->minusNumCalc(float(before), float(items_.coinNum() - before));
}

void titleScript::startButtonCalc() {
  leaveFor(Destination::kPlay);
  scene().instantiate(refs_.startSE);
  refs_.startButton->instantiate(refs_.startEff).scale = Vec3(kStartEffectScale);
  items_.charge();
}

void titleScript::customButtonCalc() {
  leaveFor(Destination::kCustomize);
  click();
  items_.dimButtons();
}

// Only remembers the goal and starts the closing animation. startMainCalc makes the switch, going
// by `moveFlag`.
void titleScript::leaveFor(Destination destination) {
  moveFlag = destination;
  refs_.AnmCash->setTrigger("titleEnd");
  refs_.coinObj->keisanFlag = false;
}

void titleScript::startMainCalc() {
  if (moveFlag == Destination::kPlay) {
    switchTo(*refs_.exits.main);
  } else if (moveFlag == Destination::kCustomize) {
    object().setActive(false);
    refs_.exits.custom->setActive(true);
  }
}

void titleScript::switchTo(GameObject& screen) {
  screen.setActive(true);
  object().setActive(false);
}

// The ranking.

void titleScript::startRankingCalc() {
  click();
  refs_.loadingObj->setActive(true);
  rankFlag = true;
  rankTimer = 0;
  send(refs_.rankCash->object(), &rankingDataRecieveMessage::worldRankingCalc);
}

void titleScript::isRankDataCalc() {
  rankTimer += kFrameTime;
  // The answer is checked before the timeout, so data that arrives in the last frame still counts.
  if (refs_.rankCash->allFlag) {
    rankFlag = false;
    refs_.loadingObj->setActive(false);
    // Otherwise the next request would take this answer for its own and open at once.
    refs_.rankCash->clearRankingFlags();
    refs_.AnmCash->setTrigger("rankingStart");
  } else if (rankTimer > kRankingTimeout) {
    drawErrorInfoCalc();
  }
}

void titleScript::moveRankingModeCalc() { switchTo(*refs_.exits.rankingRoot); }

void titleScript::endRankingCalc() {
  refs_.AnmCash->setTrigger("rankingEnd");
  click();
}

void titleScript::drawErrorInfoCalc() {
  // Ends the wait, so that the timeout cannot raise the notice again in the next frame.
  rankFlag = false;
  refs_.loadingObj->setActive(false);
  show(refs_.errorInfo, texts::kCanNotConnect);
}

void titleScript::closeErrorInfoCalc() {
  refs_.errorInfo.root->setActive(false);
  endRankingCalc();
}

// The gem box.

void titleScript::gemBoxCalc() {
  click();
  // Nothing is charged here. The price only decides between the notice and the question.
  if (items_.coinNum() < kGemBoxPrice) return show(refs_.emptyCoinQ, texts::kNotEnoughCoins);
  refs_.gemBoxQ->setActive(true);
  setText(*refs_.gemText, texts::kOpenTreasureBox, refs_.sysCash->language);
}

void titleScript::gemBoxEnableCalc() {
  refs_.AnmCash->setTrigger("toGemBox");
  refs_.gemBoxQ->setActive(false);
}

void titleScript::gemBoxCancelCalc() { refs_.gemBoxQ->setActive(false); }

void titleScript::closeEmptyCoinCalc() { refs_.emptyCoinQ.root->setActive(false); }

void titleScript::startGemBoxCalc() { switchTo(*refs_.exits.gemBoxRoot); }

// Rewards.

void titleScript::drawTutorialCalc() {
  // Only an open bonus becomes earned, so reading the pages again leaves any later state alone.
  if (refs_.sysCash->firstBonus == kBonusOpen) refs_.sysCash->firstBonus = kBonusEarned;
  refs_.tutorialRoot->setActive(true);
  refs_.bonusObj->setActive(false);
  save();
}

void titleScript::firstBonusCalc() {
  credit(Reward::kWelcomeBonus, kWelcomeCoins, "+30,000 Quill Coin!");
  refs_.AnmCash->setTrigger("rewardStart");
}

void titleScript::stopMusicCalc() {
  refs_.titleMusic->pause();
  refs_.kankyo3->pause();
}

void titleScript::startMusicCalc() {
  refs_.titleMusic->play();
  refs_.kankyo3->play();
}

// The trigger's name is just a key for the animator; the amount paid is `kVideoCoins`.
void titleScript::rewardedVideoCalc() { refs_.AnmCash->setTrigger("get150QC"); }

void titleScript::get150QcCalc() {
  credit(Reward::kVideo, kVideoCoins, "+200 Quill Coin!");
  rewardSECalc();
}

// The old balance is drawn before the coins are added, and stays on show until rewardedEndCalc
// starts the count. With 1,000 coins and a video, the display holds 1,000 while the store already
// has 1,200. Saving here means that quitting during the banner does not lose the reward.
void titleScript::credit(Reward reward, int coins, const char* banner) {
  count_.stop();
  showBalance();
  addCoinsFlag = reward;
  addCoinNum = coins;
  refs_.addCoinsText->text = banner;
  refs_.sysCash->QuillCoins += coins;
  save();
  items_.itemFlagCalc();
}

void titleScript::rewardSECalc() { scene().instantiate(refs_.coinGetScreenSE); }

void titleScript::rewardedEndCalc() {
  refs_.AnmCash->setTrigger("rewardEnd");
  if (addCoinsFlag == Reward::kNone) return;
  // Only a video starts the wait for the next offer; the welcome bonus does not.
  if (addCoinsFlag == Reward::kVideo) video_.startWaiting(platform().device.now());
  // Takes the amount and the balance that already includes it, 200 and 1,200 in the case above.
  count_.start(addCoinNum, items_.coinNum());
}

// Settings.

void titleScript::configButtonCalc() {
  click();
  refs_.AnmCash->setTrigger("configOn");
}

void titleScript::configOffButtonCalc() {
  click();
  refs_.AnmCash->setTrigger("configOff");
}

void titleScript::languageButtonCalc(int language) {
  refs_.sysCash->language = language;
  refs_.texts.changeLanguageCalc(language);
  // The mission panel reloads a moment later and so writes its text in the new language.
  refs_.daylyRoot->loadFlag = false;
  save();
}

// Each push button releases the other one, so that the pair acts as a single switch.
void titleScript::pushOnCalc() {
  refs_.pushOffButton->get<Animator>().setTrigger("Off");
  refs_.sysCash->pushFlag = true;
}

void titleScript::pushOffCalc() {
  refs_.pushOnButton->get<Animator>().setTrigger("Off");
  refs_.sysCash->pushFlag = false;
}

// Shared by all of the above.

void titleScript::showBalance() {
  refs_.coinObj->keisanFlag = false;
  refs_.coinObj->ScoreCalc(float(items_.coinNum()));
}

void titleScript::show(const Notice& notice, const Localized& message) const {
  notice.root->setActive(true);
  setText(*notice.text, message, refs_.sysCash->language);
  setText(*notice.closeText, texts::kClose, refs_.sysCash->language);
}

void titleScript::click() const { scene().instantiate(refs_.clickSE); }

void titleScript::save() const { send(refs_.sysCash->object(), &SysRecieveMessage::SaveCalc, kSavePlayer); }

}  // namespace quill
