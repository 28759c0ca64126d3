/*
 * Times a gem's own burst and pays for it. basicDath fills the timer and hands over to the burst
 * for a zone gem, a diamond or a colour, while DeathCalc bursts a gem at once, by its merge count.
 * These share a few steps: payBurst for experience and score, createCoin for coins, leaveField to
 * retire the gem and startOrExtendZone for zone mode. Growing sets the timer back to 0, so a gem
 * that keeps merging keeps waiting.
 */
#include <algorithm>
#include <string>

#include "data/system_script.h"
#include "messages/coin_gene_recieve_message.h"
#include "messages/coin_pool_recieve_message.h"
#include "numbers/digit_script.h"
#include "numbers/get_time_script.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "platform/graphics/camera.h"
#include "play/coins/coin_gene_script.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// How long a gem is left alone before it bursts, and how long a zone gem ("fever").
constexpr float kDelTime = 3;
constexpr float kFdelTime = 0.2f;

// Zone gems of 6 to 11 merges burst as medium ones; those of 3 to 5 are small, and from 12 the
// zone skill fires instead.
constexpr int kMediumZoneBurstCount = 6;
constexpr int kJackpotCount = 20;

/// Popups stand a little towards the middle, so that a long number stays on the screen.
constexpr float kPopupInset = 0.7f;
constexpr float kPopupDepth = -0.8f;
constexpr float kPopupLift = 0.5f;
/// A reborn gem stays in sight: its popup stands below it, and larger.
constexpr float kRebirthPopupLift = -0.6f;
constexpr float kRebirthPopupBoost = 0.2f;

}  // namespace

float tumType::burstProgress() const {
  if (mNum < kPlainBurstCount) return 0;
  // A timer of 0.1 is half way for a zone gem, but only a thirtieth for another. The cap is needed
  // because the last frame can carry the timer past its limit.
  return std::min(timer / (zoneFlag ? kFdelTime : kDelTime), 1.f);
}

void tumType::basicDath() {
  if (mNum < kPlainBurstCount) return;
  if (zoneFlag) {
    // A zone gem is too quick to be stopped by time-up: it still bursts for the game that ends.
    if (mergeFlag) return;
    parts_.expCircle->setActive(true);
    timer += kFrameTime;
    if (timer >= kFdelTime) burstAsZoneGem();
  } else if (isDiamond()) {
    // Unlike the other two sorts, a diamond does not ask mergeFlag here; only pauseFlag holds its
    // timer.
    if (pauseFlag) return;
    timer += kFrameTime;
    if (timer >= kDelTime) burstAsDiamond();
  } else {
    if (mergeFlag || pauseFlag) return;
    if (mNum >= kSkillBurstCount) parts_.expCircle->setActive(true);
    timer += kFrameTime;
    if (timer >= kDelTime) burstAsColour();
  }
}

void tumType::burstAsZoneGem() {
  if (mNum >= kZoneBurstCount) {
    createCoin(kHeapOfCoins);
    playSound(effects_.zoneFire_lSE);
    fireZoneSkill();
    return;
  }
  const bool medium = mNum >= kMediumZoneBurstCount;
  createCoin(medium ? kManyCoins : kFewCoins);
  playSound(medium ? effects_.zoneFire_mSE : effects_.zoneFire_sSE);
  // zoneFlag is still set, so DeathCalc takes its first branch: it adds one coin to those thrown
  // above, pays and retires the gem.
  DeathCalc();
  zoneEffCalc(medium ? ZoneEffect::kMediumBurst : ZoneEffect::kSmallBurst);
}

void tumType::burstAsDiamond() {
  // Must be read before startOrExtendZone, which sets feeverFlag: read later it would be true for
  // a fresh zone too, and that zone would start twice.
  const bool inZone = MainCash->feeverFlag;
  createCoin(kManyCoins);
  startOrExtendZone(diamondZoneGrant(mNum));
  // Extending a running zone leaves the gems as they are, so the start is run again to turn the
  // small colour gems into zone gems.
  if (inZone) MainCash->startFever();
}

void tumType::burstAsColour() {
  if (burstTier(mNum) == BurstTier::kZone) {
    createCoin(mNum >= kJackpotCount ? kJackpot : kManyCoins);
    // Bursts count for the mission only outside a zone. This has to come before startOrExtendZone,
    // which sets the flag.
    if (!MainCash->feeverFlag) MainCash->mission.countBurst(mNum);
    startOrExtendZone(colourZoneGrant(mNum));
    return;
  }
  if (burstTier(mNum) == BurstTier::kPlain) playSound(effects_.deathSE);
  DeathCalc();
}

// Also serves the far boundary, so the merge count may be below three: a single colour gem falls
// into the plain tier, which covers everything under five.
void tumType::DeathCalc() {
  if (zoneFlag) {
    createCoin(kOneCoin);
    payBurst();
    leaveField();
    return;
  }
  if (isRawStone()) {
    MainCash->getStoneCalc(Vec2(object().position));
    leaveField();
    return;
  }
  switch (burstTier(mNum)) {
    case BurstTier::kPlain: burstPlainly(); break;
    case BurstTier::kSkill:
      createCoin(kFewCoins);
      skillCalc();
      break;
    case BurstTier::kRebirth:
      createCoin(kSomeCoins);
      burstIntoDiamond();
      break;
    case BurstTier::kZone:
      createCoin(kJackpot);
      startOrExtendZone(colourZoneGrant(mNum));
      break;
  }
}

void tumType::burstPlainly() {
  payBurst();
  createCoin(kOneCoin);
  leaveField();
  ringEffCalc();
}

void tumType::startOrExtendZone(ZoneGrant grant) {
  tumScript& field = *MainCash;
  payBurst();
  leaveField();
  if (field.feeverFlag) {
    // The running zone starts over, and its timer with it; once time is up it keeps what it had left.
    if (!field.endFlag) {
      // The grant goes unused here: a zone of 14 seconds with 5 passed gets its 14 back, however
      // large the new burst is.
      field.zone.feeverTimer = 0;
      field.zoneTimeUpdateCalc(field.zone.zoneTime);
    }
  } else {
    // feeverTimer needs no reset on this path, as Zone::reset and Zone::end set it to 0 when they
    // clear feeverFlag.
    field.zone.zoneTime = grant.zoneTime;
    field.zoneTimeUpdateCalc(grant.zoneTime);
    grantTime(grant.clockBonus, {object().position.x, object().position.y + kPopupLift, kPopupDepth});
    playSound(effects_.inTheZoneSE);
    field.feeverFlag = true;
    field.startFever();
  }
  zoneEffCalc(ZoneEffect::kZoneStart);
  jitterCamera("jitter_L");
}

void tumType::zoneTimePlusCalc() {
  constexpr float kSecondsPerRank = 0.8f;
  const Vec3 at = object().position;
  payBurst();
  // A rank bonus of 2 is worth 1.6 seconds. After time-up grantTime drops them, but experience,
  // score and coin are still paid.
  grantTime(mag * kSecondsPerRank, {kPopupInset * at.x, at.y + kPopupLift, at.z});
  leaveField();
  createCoin(kOneCoin);
}

void tumType::leaveField() { MainCash->retire(*this); }

void tumType::payBurst() {
  // A burst gives as much experience as the gem has merges, on top of the 1 that mergeCalc gives
  // for each step.
  expCalc(mNum);
  scoreCalcGems(Score::kBurst);
}

void tumType::payRebirth() {
  expCalc(mNum);
  scoreCalcGems(Score::kRebirth);
}

void tumType::scoreCalcGems(Score score) {
  const float points = pointBase * mag;
  switch (score) {
    case Score::kBurst: payWithPopup(burstScore(points, mNum), kPopupLift, 0); break;
    case Score::kMergeStep:
      MainCash->MainScoreCalc(mergeStepScore(points, MainCash->chain1.absMergeCount));
      break;
    case Score::kRebirth:
      payWithPopup(rebirthScore(points, mNum), kRebirthPopupLift, kRebirthPopupBoost);
      break;
  }
}

void tumType::payWithPopup(float score, float popupLift, float popupBoost) {
  const Vec3 at = object().position;
  GameObject& popup = MainCash->spawn(effects_.PointObj, {kPopupInset * at.x, at.y + popupLift, kPopupDepth});
  // The boost applies only where popupScale names a size: a reborn gem's 1200 points show at 1.1 +
  // 0.2 = 1.3, while 500 or less keeps the template's scale.
  if (const auto scale = popupScale(score)) popup.scale = Vec3(*scale + popupBoost);
  // The popup drops the fraction, but the main score receives it.
  popup.get<digitScript>().num = int(score);
  MainCash->MainScoreCalc(score);
}

void tumType::expCalc(int exp) {
  MainCash->expCalcSend(exp);
  // A raw stone has no gem record to add to, so only the field hears of its experience.
  if (isRawStone()) return;
  Gems_s& record = SysObjCash->gemData[GemNum];
  if (!record.capFlag) record.getExp += exp;
}

void tumType::createCoin(CoinClass coins) {
  const Vec3 at = object().worldPosition();
  // A single coin goes straight to the pool. Larger numbers get a generator, which is made as a
  // child of the gem and throws them from there.
  if (coins.most == 1) {
    send(coinObjPool, &CoinPoolRecieveMessage::OnCoin, at);
    return;
  }
  const int count = random().between(coins.least, coins.most);
  send(object().instantiate(effects_.coinGene), &CoinGeneRecieveMessage::getCoinsCalc, count, at);
}

// Hands the unthrown coins of a gem's generators to new ones on the field, which do not depend on
// the gem. Each keeps its old starting point, and generators with nothing left are passed over.
void tumType::leaveCoinsBehind() {
  for (const auto& child : object().children()) {
    const auto* burst = child->find<coinGeneScript>();
    if (burst == nullptr || burst->left() <= 0) continue;
    send(MainCash->spawn(effects_.coinGene, burst->from()), &CoinGeneRecieveMessage::getCoinsCalc,
         burst->left(), burst->from());
    child->destroy();
  }
}

void tumType::grantTime(float seconds, Vec3 popupAt) {
  // Once time is up a burst still pays, but adds nothing to the clock: the extra time starts from 0.
  if (MainCash->endFlag) return;
  MainCash->spawn(effects_.GetTimeObj, popupAt).get<GetTimeScript>().num = seconds;
  MainCash->TimePlusCalc(seconds);
}

void tumType::zoneEffCalc(ZoneEffect effect) {
  const float scale = effect == ZoneEffect::kSupernova ? 1 + 0.5f * mag : 1;
  // The number of the enum value is the trigger's name, so reordering ZoneEffect would play the
  // wrong animations.
  spawn(effects_.zoneEff, scale).get<Animator>().setTrigger(std::to_string(int(effect)));
}

void tumType::jitterCamera(std::string_view trigger) const {
  scene().camera().object().get<Animator>().setTrigger(trigger);
}

}  // namespace quill
