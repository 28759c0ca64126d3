/*
 * Runs the title screen from activation to exit. Updates do the set-up once after a short delay,
 * poll a pending ranking request, and step the coin count and the video offer. Several buttons
 * only set an animator trigger; the switch of screens or the crediting of coins follows when a
 * clip calls back, so `moveFlag` carries the chosen exit and `addCoinsFlag` the paid reward
 * between those calls. Rewards go to the store and are saved before the display counts up to them.
 */
#include "menus/title/title_script.h"

#include "data/prices.h"
#include "data/texts/common_texts.h"
#include "menus/missions/mission_script.h"
#include "menus/title/daily_draw.h"
#include "online/ranking_data_script.h"
#include "platform/device.h"
#include "platform/engine/scene.h"

namespace quill {
namespace {

constexpr float kSetUpDelay = 0.05f;
constexpr float kRankingTimeout = 5;
constexpr float kStartEffectScale = 1.15f;
constexpr int kVideoCoins = 200;
constexpr int kWelcomeCoins = 30'000;

}  // namespace

titleScript::titleScript(Setup setup)
    : setup_(std::move(setup)),
      items_(setup_.items, *setup_.sysCash, *setup_.AnmCash),
      video_(setup_.video, *setup_.sysCash),
      count_(setup_.count, *setup_.coinObj) {}

// Clearing `coinDrawFlag` and `coinTimer` makes the coming updates run `setUp` again; `resetCalc`
// relies on this when it calls the method directly.
void titleScript::onEnable() {
  items_.clear();
  video_.withdraw();
  count_.stop();
  coinDrawFlag = false;
  coinTimer = 0;
  setup_.bonusObj->setActive(setup_.sysCash->firstBonus == kBonusOpen);
}

void titleScript::onDisable() {
  video_.withdraw();
  rankFlag = false;
  setup_.loadingObj->setActive(false);
  // A late failure can open this while the title is leaving.
  setup_.errorInfo.root->setActive(false);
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
  setup_.texts.changeLanguageCalc(setup_.sysCash->language);
  refreshDailyMissions(*setup_.sysCash, now, random());
  video_.rewardedVideoCheck(now);
  save();
}

// The store is reset first because `onEnable` reads `firstBonus` from it. The texts, missions and
// balance follow when `setUp` runs after the delay.
void titleScript::resetCalc() {
  send(setup_.sysCash->object(), &SysRecieveMessage::systemResetCalc);
  onEnable();
  setup_.daylyRoot->loadFlag = false;
}

// Items and the ways out.

void titleScript::toggleItem(std::size_t item) {
  const int before = items_.coinNum();
  items_.toggle(item);
  if (items_.coinNum() == before) return;
  // A reward that is still being counted would end on the balance from before this choice.
  count_.stop();
  // The second argument is a difference: going from 5,000 to 4,500 passes 5,000 and -500, and
  // going back passes 4,500 and +500.
  setup_.coinObj->minusNumCalc(float(before), float(items_.coinNum() - before));
}

void titleScript::startButtonCalc() {
  leaveFor(Destination::kPlay);
  scene().instantiate(setup_.startSE);
  setup_.startButton->instantiate(setup_.startEff).scale = Vec3(kStartEffectScale);
  // Called on this way out only; `customButtonCalc` leaves without it.
  items_.charge();
}

void titleScript::customButtonCalc() {
  leaveFor(Destination::kCustomize);
  click();
  items_.dimButtons();
}

// Records the target and starts the exit clip; `startMainCalc` reads it at the clip's end and
// makes the switch.
void titleScript::leaveFor(Destination destination) {
  moveFlag = destination;
  setup_.AnmCash->setTrigger("titleEnd");
  setup_.coinObj->keisanFlag = false;
}

void titleScript::startMainCalc() {
  if (moveFlag == Destination::kPlay) {
    switchTo(*setup_.exits.main);
  } else if (moveFlag == Destination::kCustomize) {
    object().setActive(false);
    setup_.exits.custom->setActive(true);
  }
}

void titleScript::switchTo(GameObject& screen) {
  screen.setActive(true);
  object().setActive(false);
}

// The ranking.

void titleScript::startRankingCalc() {
  click();
  setup_.loadingObj->setActive(true);
  rankFlag = true;
  rankTimer = 0;
  send(setup_.rankCash->object(), &rankingDataRecieveMessage::worldRankingCalc);
}

// Runs at each update while `rankFlag` is set. Arrival is tested before the timeout, so data found
// in the very update that passes 5 seconds still opens the ranking.
void titleScript::isRankDataCalc() {
  rankTimer += kFrameTime;
  if (setup_.rankCash->allFlag) {
    rankFlag = false;
    setup_.loadingObj->setActive(false);
    setup_.rankCash->clearRankingFlags();
    setup_.AnmCash->setTrigger("rankingStart");
  } else if (rankTimer > kRankingTimeout) {
    drawErrorInfoCalc();
  }
}

void titleScript::moveRankingModeCalc() { switchTo(*setup_.exits.rankingRoot); }

void titleScript::endRankingCalc() {
  setup_.AnmCash->setTrigger("rankingEnd");
  click();
}

// Ends the wait as well, so a failure reported from outside is not followed by a second error from
// the timeout.
void titleScript::drawErrorInfoCalc() {
  rankFlag = false;
  setup_.loadingObj->setActive(false);
  show(setup_.errorInfo, texts::kCanNotConnect);
}

void titleScript::closeErrorInfoCalc() {
  setup_.errorInfo.root->setActive(false);
  endRankingCalc();
}

// The gem box.

void titleScript::gemBoxCalc() {
  click();
  if (items_.coinNum() < kGemBoxPrice) return show(setup_.emptyCoinQ, texts::kNotEnoughCoins);
  setup_.gemBoxQ->setActive(true);
  setText(*setup_.gemText, texts::kOpenTreasureBox, setup_.sysCash->language);
}

// Confirming only starts the clip; `startGemBoxCalc` opens the gem box at its end. No coins are
// taken here.
void titleScript::gemBoxEnableCalc() {
  setup_.AnmCash->setTrigger("toGemBox");
  setup_.gemBoxQ->setActive(false);
}

void titleScript::gemBoxCancelCalc() { setup_.gemBoxQ->setActive(false); }

void titleScript::closeEmptyCoinCalc() { setup_.emptyCoinQ.root->setActive(false); }

void titleScript::startGemBoxCalc() { switchTo(*setup_.exits.gemBoxRoot); }

// Rewards.

void titleScript::drawTutorialCalc() {
  // Only an open bonus becomes earned, so opening the how-to again leaves a bonus in any other
  // state as it is.
  if (setup_.sysCash->firstBonus == kBonusOpen) setup_.sysCash->firstBonus = kBonusEarned;
  setup_.tutorialRoot->setActive(true);
  setup_.bonusObj->setActive(false);
  save();
}

void titleScript::firstBonusCalc() {
  credit(Reward::kWelcomeBonus, kWelcomeCoins, "+30,000 Quill Coin!");
  setup_.AnmCash->setTrigger("rewardStart");
}

void titleScript::stopMusicCalc() {
  setup_.titleMusic->pause();
  setup_.kankyo3->pause();
}

void titleScript::startMusicCalc() {
  setup_.titleMusic->play();
  setup_.kankyo3->play();
}

// The coins are not added yet: an event of the reward clip calls `get150QcCalc`, which credits
// `kVideoCoins`, 200.
void titleScript::rewardedVideoCalc() { setup_.AnmCash->setTrigger("get150QC"); }

void titleScript::get150QcCalc() {
  credit(Reward::kVideo, kVideoCoins, "+200 Quill Coin!");
  rewardSECalc();
}

// Stores the reward at once but leaves the display on the old balance, because `showBalance` runs
// before the coins are added. `rewardedEndCalc` starts the count-up later: from 1,000 coins with
// no items chosen, a video stores 1,200, and the count then starts with 200 and 1,200.
void titleScript::credit(Reward reward, int coins, const char* banner) {
  count_.stop();
  showBalance();
  addCoinsFlag = reward;
  addCoinNum = coins;
  setup_.addCoinsText->text = banner;
  setup_.sysCash->QuillCoins += coins;
  // In one save with the coins: no quit can keep them and lose the wait.
  if (reward == Reward::kVideo) video_.startWaiting(platform().device.now());
  save();
  items_.itemFlagCalc();
}

void titleScript::rewardSECalc() { scene().instantiate(setup_.coinGetScreenSE); }

void titleScript::rewardedEndCalc() {
  setup_.AnmCash->setTrigger("rewardEnd");
  if (addCoinsFlag == Reward::kNone) return;
  // The new wait is already stored; withdrawing the offer lets the next step draw its countdown.
  if (addCoinsFlag == Reward::kVideo) video_.withdraw();
  count_.start(addCoinNum, items_.coinNum());
}

// Settings.

void titleScript::configButtonCalc() {
  click();
  setup_.AnmCash->setTrigger("configOn");
}

// The volumes change with every move of a slider, and are kept when the panel closes.
void titleScript::configOffButtonCalc() {
  click();
  setup_.AnmCash->setTrigger("configOff");
  save();
}

void titleScript::languageButtonCalc(int language) {
  setup_.sysCash->language = language;
  setup_.texts.changeLanguageCalc(language);
  setup_.daylyRoot->loadFlag = false;
  save();
}

void titleScript::pushOnCalc() {
  setup_.pushOffButton->get<Animator>().setTrigger("Off");
  setup_.sysCash->pushFlag = true;
  save();
}

void titleScript::pushOffCalc() {
  setup_.pushOnButton->get<Animator>().setTrigger("Off");
  setup_.sysCash->pushFlag = false;
  save();
}

// Shared by all of the above.

void titleScript::showBalance() {
  setup_.coinObj->keisanFlag = false;
  setup_.coinObj->ScoreCalc(float(items_.coinNum()));
}

// The texts are written at each opening, so a panel follows a language changed since it last
// showed.
void titleScript::show(const Notice& notice, const Localized& message) const {
  notice.root->setActive(true);
  setText(*notice.text, message, setup_.sysCash->language);
  setText(*notice.closeText, texts::kClose, setup_.sysCash->language);
}

void titleScript::click() const { scene().instantiate(setup_.clickSE); }

// Writes the player's group of keys alone; a changed gem needs a save with its own id.
void titleScript::save() const { send(setup_.sysCash->object(), &SysRecieveMessage::SaveCalc, kSavePlayer); }

}  // namespace quill
