/*
 * Runs one game from switch-on to switch-off. `onEnable` clears what the last game left, takes the
 * mission from the store and deals the gems. Each frame then reads the finger for both chains,
 * makes their merge steps, and moves zone mode, the respawn pool and black mode on. Gems, chains
 * and the zone report back through the message methods, which pass score, time and experience to
 * the displays and the store. `endCalc` freezes the field, and `movieRewardReStartCalc` sets it
 * going again.
 */
#include "play/field/tum_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/system_script.h"
#include "messages/ad_recieve_message.h"
#include "messages/item_recieve_message.h"
#include "messages/score_recieve_message.h"
#include "messages/se_pool_recieve_message.h"
#include "messages/ui_recieve_message.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "platform/physics/physics.h"
#include "play/clock/time_script.h"
#include "play/clock/zone_timer_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

constexpr Vec2 kGravity{0, -12};
/// How far along the camera's ray the finger reaches.
constexpr float kTouchReach = 13;

constexpr int kGemsPerGame = 27;
/// With the first of the items chosen before a game.
constexpr int kGemsWithItem = 32;

/// Where the gems are dealt: in rows, by turns above and below the screen.
constexpr std::array<Vec2, kGemsWithItem> kDealPoints{{
    // clang-format off
    {-2.2f, 7.2f},   {-1.36f, 7.2f},   {-0.45f, 7.2f},   {0.45f, 7.2f},   {1.36f, 7.2f},   {2.2f, 7.2f},
    {-2.2f, -4.43f}, {-1.36f, -4.43f}, {-0.45f, -4.43f}, {0.45f, -4.43f}, {1.36f, -4.43f},
    {-1.75f, 7.95f}, {-0.9f, 7.95f},   {0, 7.95f},       {0.9f, 7.95f},   {1.75f, 7.95f},
    {-1.75f, -5.3f}, {-0.9f, -5.3f},   {0, -5.3f},       {0.9f, -5.3f},   {1.75f, -5.3f},
    {-2.2f, 8.7f},   {-1.36f, 8.7f},   {-0.45f, 8.7f},   {0.45f, 8.7f},   {1.36f, 8.7f},   {2.2f, 8.7f},
    {-2.2f, -6.2f},  {-1.36f, -6.2f},  {-0.45f, -6.2f},  {0.45f, -6.2f},  {1.36f, -6.2f},
    // clang-format on
}};

constexpr Rect kDebugItemArea{{-2.67f, -3.77f}, {2.77f, 5.86f}};

/// Off at once, so that nothing of a game is left even if the next one starts in the same frame.
void destroyChildren(const GameObject& parent) {
  for (const auto& child : parent.children()) {
    child->setActive(false);
    child->destroy();
  }
}

}  // namespace

// Members are built in the order of their declaration, not of this list: `zone` reads `setup`
// while it is whole, `setup_` then takes it over, and `blackMode_` reads from `setup_`. Declaring
// `setup_` before `zone` would hand the zone a moved-from setup.
tumScript::tumScript(Setup setup)
    : zone(*this, setup.zone), setup_(std::move(setup)), blackMode_(setup_.blackGauge) {}

void tumScript::onCreate() {
  sysObjCash = setup_.sysCash;
  soundId1 = platform().audio.load("touch");
  soundId2 = platform().audio.load("merge");
  soundId3 = platform().audio.load("stoneGem3");
}

void tumScript::onEnable() {
  systemScript& store = *sysObjCash;
  scene().physics().setGravity(kGravity);
  score = 0;
  endFlag = false;
  blackFlag = false;
  recorded_ = false;
  chain1.InitCalc();
  chain2.InitCalc();
  zone.reset();
  blackMode_.reset();
  pool.clear();
  stopGems.clear();
  mergingGems.clear();

  mission = {.missionKind = store.missionFlag, .missionNum = store.missionNum};
  // Noted at the start, because `recordGame` writes progress back only if there was still a
  // mission to do when the game began.
  missionsWereDone_ = store.allMissionsDone();
  store.movieRewardFlag = false;
  send(setup_.adObj, &AdRecieveMessage::RequestRewardedVideoB);

  setup_.MainTime->get<timeScript>().startFlag = true;
  startFlag = true;
  deal(store.item1Flag ? kGemsWithItem : kGemsPerGame);
  // The item is spent by the deal: this game gets 32 gems, the next one 27 again unless the flag
  // is set anew.
  store.item1Flag = false;
}

void tumScript::deal(int gemCount) {
  for (int i = 0; i < gemCount; ++i) {
    const auto angle = float(random().between(0, 359));
    // `at` throws for an index beyond the 32 deal points, so a larger deal needs more points
    // first.
    GameObject& gem = setup_.gemRoot->instantiate(setup_.tumObj, {kDealPoints.at(i), 0}, angle);
    gem.name = std::to_string(i);
    allObj.emplace_back(gem.get<tumType>());
  }
}

void tumScript::onDisable() {
  blackMode_.reset();
  destroyGems();
  destroyChildren(*setup_.effectRoot);
}

void tumScript::destroyGems() {
  // The chains let go while the gems still exist, since `InitCalc` unlocks and animates them; the
  // objects go last.
  chain1.InitCalc();
  chain2.InitCalc();
  pool.clear();
  allObj.clear();
  destroyChildren(*setup_.gemRoot);
}

void tumScript::recordGame() {
  recorded_ = true;
  lastScoreCalc();
  if (!missionsWereDone_) sysObjCash->missionNum = mission.missionNum;
}

// The mission's progress went to the store with the score, at END.
void tumScript::destroyAllGems() {
  // Spent here and not at the deal, because `drawItemSlot` asks for it as long as the game runs.
  sysObjCash->item2Flag = false;
  destroyGems();
}

void tumScript::onUpdate() {
  // The finger comes first, so a release is answered by a merge step in the same frame. The
  // intervals are set after the steps, and each is therefore chosen by where the cursor stands
  // now.
  readFinger();
  chain1.MergeCombo();
  chain2.MergeCombo();
  zone.feverCalc();
  chain1.mergeTimerCalc();
  chain2.mergeTimerCalc();
  pool.RecreateGemCalc(feeverFlag);
  blackModeCalc();
}

void tumScript::readFinger() {
  const bool tapping = pointer().held && startFlag;
  // The second chain can take a head only while the first is merging; otherwise one finger would
  // start both.
  for (Chain* chain : {&chain1, &chain2}) {
    if (!tapping) chain->resetIfFinished();
    // Tracing does not ask whether the finger is down, so the last stretch of a stroke can still
    // add gems before the loop below releases the chain.
    if (chain->tracing()) {
      chain->OnDragging();
    } else if (tapping && !pointer().overUi && (chain == &chain1 || chain1.mergeComboFlag)) {
      chain->OnDragStart();
    }
  }
  for (Chain* chain : {&chain1, &chain2}) {
    if (pointer().released) chain->release();
    // Comes after the release, which ends `tracing`; a chain that has just begun to merge lights
    // no more neighbours. It also ensures that `rangeCalc` finds a carrier.
    if (tapping && chain->tracing()) rangeCalc(*chain);
  }
  // Kept in each frame, finger down or not, so that the trail of a new press begins at the press
  // and not where the last stroke ended.
  lastFinger_ = pointer().position;
}

GameObject* tumScript::touched(Vec2 screenPoint) const {
  return scene().physics().pick(scene(), screenPoint, kTouchReach).get();
}

std::vector<Vec2> tumScript::fingerTrail() const {
  // The moves of a frame arrive as one, and a quick stroke crosses a gem or more in a frame.
  constexpr float kSpacing = 8;
  const Vec2 now = pointer().position;
  // A move of 20 gives ceil(20 / 8) = 3 steps, with points at one third, two thirds and the end. A
  // finger at rest gives 0, raised to 1, which looks at its present place and avoids a division by
  // zero.
  const int steps = std::max(1, int(std::ceil(glm::distance(lastFinger_, now) / kSpacing)));
  std::vector<Vec2> trail;
  for (int i = 1; i <= steps; ++i) trail.push_back(glm::mix(lastFinger_, now, float(i) / float(steps)));
  return trail;
}

void tumScript::rangeCalc(const Chain& chain) {
  if (chain.carrier()->mergeFlag) return;
  // Set before the search, because the gems' range triggers compare with it; `blackDeathCalc`
  // reads it too.
  layerNo = layerOfSlot(chain.slot());
  if (blackFlag) {
    blackDeathCalc();
  } else {
    chain.carrier()->searchNeighbours();
  }
}

void tumScript::blackModeCalc() {
  // Time-up stops this clock without ending the mode, so the time left is kept.
  if (blackFlag && !endFlag) blackFlag = blackMode_.advance();
}

void tumScript::blackDeathCalc() {
  for (const Handle<tumType>& gem : allObj) {
    if (gem->onField() && gem->object().layer == layerNo) gem->DeathCalc();
  }
}

void tumScript::unlightGems() {
  for (const Handle<tumType>& gem : allObj) gem->unlight();
}

void tumScript::removeList(GameObject& gem) {
  // Both are asked, since the caller need not know which chain holds the gem; `forget` changes
  // nothing for a gem that it does not hold.
  chain1.forget(gem.get<tumType>());
  chain2.forget(gem.get<tumType>());
}

void tumScript::retire(tumType& gem) {
  // The chains forget the gem before it is switched off, which keeps their promise to hold nothing
  // that has left the field.
  removeList(gem.object());
  pool.add(gem);
}

void tumScript::PoolObjectCalc(GameObject& gem) {
  // Sent while the gem is still switched on and in its place; `retire` switches it off.
  send(gem, &IRecieveMessage::normalCombineEffCalc);
  retire(gem.get<tumType>());
}

void tumScript::SortOffCalc() {
  for (const Handle<tumType>& gem : allObj) gem->sotiongOff();
}

void tumScript::endCalc() {
  startFlag = false;
  endFlag = true;
  // Gems waiting to respawn will not come back after this, so they leave their coins before the
  // queue is dropped.
  for (const Handle<tumType>& gem : pool.waiting()) {
    if (gem) gem->leaveCoinsBehind();
  }
  pool.clear();
  setup_.MainTime->get<timeScript>().nowTime = 0;
  // Ends any merge under way and unlocks its gems before the field is sorted below.
  chain1.InitCalc();
  chain2.InitCalc();

  for (const Handle<tumType>& gem : allObj) {
    if (!gem->onField()) continue;
    gem->unlight();
    gem->sotiongOff();
    gem->mergeFlag = false;
    // These were about to burst. They are halted with their animators off and remembered, so that
    // the burst can go on if the game is resumed.
    if (gem->mNum >= kPlainBurstCount) {
      gem->pauseFlag = true;
      gem->AnmCash->setEnabled(false);
      stopGems.push_back(gem);
    } else if (gem->AnmCash->currentState() == "Base Layer.merging") {
      mergingGems.push_back(gem);
    }
  }
}

void tumScript::movieRewardReStartCalc() {
  for (const Handle<tumType>& gem : stopGems) {
    gem->pauseFlag = false;
    gem->AnmCash->setEnabled(true);
  }
  for (const Handle<tumType>& gem : mergingGems) {
    // A gem may have left the field since time-up, and in zone mode those caught in a merge are
    // left as they are.
    if (gem->onField() && !feeverFlag) gem->clearGems();
  }
  zone.resume();
}

void tumScript::MainScoreCalc(float points) {
  score += points;
  send(setup_.scoreObj, &ScoreRecieveMessage::ScoreCalc, score);
}

// The bonus goes into the stored value and not into `score`, so a second call does not add it
// twice.
void tumScript::lastScoreCalc() { sysObjCash->lastScoreCash = score + setup_.levelBonus; }

void tumScript::expCalcSend(int exp) {
  sysObjCash->getExp += float(exp);
  // Counts the amount and not the call: 5 points of experience move such a mission on by 5.
  mission.count(MissionEvent::kPlayerExp, exp);
}

void tumScript::TimePlusCalc(float seconds) {
  setup_.MainTime->get<timeScript>().nowTime += seconds;
  redrawClock();
}

void tumScript::redrawClock() const { send(setup_.MainTime, &TimeRecieveMessage::resetTimerCalc); }

void tumScript::zoneTimeUpdateCalc(float seconds) {
  // Replaces the time, where `TimePlusCalc` adds to it.
  setup_.ZoneTime->get<zoneTimerScript>().nowTime = seconds;
}

void tumScript::diamondUpCalc(float seconds) {
  send(setup_.canvas, &UIRecieveMessage::diamondUpCalc, seconds);
}

void tumScript::gemStoneUpCalc(float seconds) {
  send(setup_.canvas, &UIRecieveMessage::gemStoneUpCalc, seconds);
}

void tumScript::getStoneCalc(Vec2 position) {
  const int slot = drawItemSlot();
  dimField();
  launchItem(slot, position);
}

int tumScript::drawItemSlot() {
  // The last colour is not in play while `item2Flag` is set. If it is drawn, one more draw from
  // the slots below it settles the matter, without a loop.
  constexpr int kLastColourSlot = kNormalSlotCount - 1;
  const int stoneKind = random().between(0, kFirstZoneSlot);
  const bool notInThisGame = sysObjCash->item2Flag && stoneKind == kLastColourSlot;
  return notInThisGame ? random().between(0, kLastColourSlot - 1) : stoneKind;
}

void tumScript::launchItem(int slot, Vec2 from) {
  GameObject& item = spawn(setup_.ItemObj, {from, 0});
  item.setActive(true);
  send(item, &ItemRecieveMessage::ItemCalc, slot);
}

GameObject& tumScript::spawn(const Template& recipe, Vec3 at, float angle) const {
  return setup_.effectRoot->instantiate(recipe, at, angle);
}

void tumScript::animateScreen(std::string_view trigger) const {
  setup_.canvas->get<Animator>().setTrigger(trigger);
}

void tumScript::dimField() {
  // Reaches all gems, so callers start a gem's own animation after this call and not before.
  SortOffCalc();
  animateScreen("blackImgStart");
}

void tumScript::PlaySound1() { platform().audio.play(soundId1); }

void tumScript::PlaySound2() { platform().audio.play(soundId2); }

void tumScript::PlaySound3() { platform().audio.play(soundId3); }

void tumScript::mergeSECalc(int mergeCount) {
  // From `kZoneBurstCount` on, the sound comes from the pool object instead.
  if (mergeCount < kZoneBurstCount) {
    PlaySound2();
  } else {
    send(setup_.sePoolObj, &sePoolRecieveMessage::HmergeSECalc);
  }
}

void tumScript::endButtonCalc() {
  // Score and experience are overwritten, not added to, so the result is the same whatever was
  // played before.
  score = 1000;
  sysObjCash->getExp = 100;
  setup_.MainTime->get<timeScript>().nowTime = 0;
}

void tumScript::debugStone() {
  const int slot = drawItemSlot();
  const float x = random().within(kDebugItemArea.min.x, kDebugItemArea.max.x);
  launchItem(slot, {x, random().within(kDebugItemArea.min.y, kDebugItemArea.max.y)});
}

void tumScript::debugZoneCalc() {
  // Time and flag are in place before `startFever` runs.
  zone.zoneTime = 30;
  feeverFlag = true;
  startFever();
}

void tumScript::coinAddCalc() { sysObjCash->getCoins += 10000; }

}  // namespace quill
