/*
 * Merges a released chain, one step at a time. The carrier pours its count and area into the gem
 * at the cursor, is pooled, and that gem becomes the carrier of the next step. A diamond followed
 * by exactly one gem skips the steps and is settled at once, as a colour change or a merge of two
 * diamonds. Every way out goes through `finish`, which leaves the chain waiting for the finger to
 * be up.
 */
#include "play/field/chain.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// Shorter than a frame, so that the first step answers the release at once.
constexpr float kFirstStepInterval = 0.01f;
constexpr float kStepInterval = 0.1f;
constexpr float kZoneStepInterval = 0.08f;

}  // namespace

void Chain::mergeTimerCalc() {
  const float interval = field_.feeverFlag ? kZoneStepInterval : kStepInterval;
  mergeTimer = comboNumCount == 0 ? kFirstStepInterval : interval;
}

void Chain::MergeCombo() {
  if (!mergeComboFlag) return;
  if (!isDiamondPair()) {
    mergeCalc();
  } else if (receiver()->isDiamond()) {
    mergeDiamondPair(*receiver());
  } else {
    changeColour(*receiver());
  }
}

bool Chain::isDiamondPair() const {
  return kind == kSpecialSlot && count() == 1 && comboFirst && receiver() != nullptr;
}

void Chain::changeColour(const tumType& sample) {
  // Layer and diamond are read before `finish`, which empties `comboFirst` and moves the cursor
  // past the last gem, so that `receiver` gives null.
  const int layer = sample.object().layer;
  tumType& diamond = *comboFirst;
  finish();

  field_.dimField();
  for (const Handle<tumType>& gem : field_.gems()) {
    const bool spared = rules_.sparesMergingGems && gem->mergeFlag;
    if (gem->onField() && gem->object().layer == layer && !spared) gem->SpKindCalc();
  }
  field_.playColourChangeSound();
  diamond.DeathCalc();
}

void Chain::mergeDiamondPair(tumType& target) {
  pourInto(target);
  field_.dimField();
  target.animate("spMerge");
  field_.playDiamondSound();
  field_.CreateTumPool();
  field_.mission.count(MissionEvent::kDiamondsMerged);
  finish();
}

void Chain::mergeCalc() {
  // Remembered as a flag, because `targetBall` turns null when that gem leaves the field and the
  // last step still asks what it was.
  if (targetBall) targetIsDiamond_ = targetBall->isDiamond();
  currentTimer += kFrameTime;
  if (!mergeLock) lockGems();

  if (comboFirst) {
    mergeWithCarrier();
  } else {
    mergeWithoutCarrier();
  }
}

void Chain::lockGems() {
  for (int i = 0; i < count(); ++i) {
    if (!comboObjects[i]) continue;
    comboObjects[i]->mergeFlag = true;
    // The first follower is left out, since it receives the first step straight away.
    if (i > 0) comboObjects[i]->animate("merging");
  }
  mergeLock = true;
}

void Chain::mergeWithCarrier() {
  comboFirst->mergeFlag = true;
  GemNum = comboFirst->GemNum;

  const bool afterGap = receiver() == nullptr;
  if (afterGap) {
    advanceCursor();
    // The end of the chain, or a second gap, which is too wide to bridge.
    if (receiver() == nullptr) return breakOff();
  }
  if (!stepIsDue()) return;

  // Two diamonds merge as such in the first step alone. In diamond, plain gem, diamond, the first
  // step pours the head into the plain gem; then `absMergeCount` is 1, so the second meeting makes
  // the last diamond explode.
  if (diamondsMeet() && absMergeCount == 0 && (!afterGap || rules_.mergesDiamondsAfterGap)) {
    mergeDiamonds();
  } else if (diamondsMeet() && !afterGap) {
    explodeDiamond();
  } else {
    step();
  }
}

void Chain::mergeWithoutCarrier() {
  // Looks for a new carrier past the gaps. With the followers gap, B, C the cursor ends at 2, B
  // carries and C receives; with gap, B it ends at 2 as well, but that is the end, and B is let go
  // unmerged.
  while (!comboFirst && !atEnd()) {
    comboFirst = receiver();
    if (comboFirst) GemNum = comboFirst->GemNum;
    advanceCursor();
  }
  if (atEnd()) return breakOff();
  if (receiver() == nullptr || !stepIsDue()) return;

  if (diamondsMeet() && absMergeCount == 0 && rules_.mergesDiamondsWithoutHead) return mergeDiamonds();
  step();
  // Without a head, the lock ends together with the merge and does not last until the finger is
  // up.
  if (!mergeComboFlag) mergeLock = false;
}

void Chain::advanceCursor() {
  ++comboNumCount;
  field_.mission.MissionAllorColorCalc(GemNum);
}

tumType* Chain::receiver() const { return atEnd() ? nullptr : comboObjects[comboNumCount].get(); }

bool Chain::diamondsMeet() const { return kind == kSpecialSlot && receiver()->layerNum == kSpecialSlot; }

void Chain::poolCarrier() {
  GameObject& leaving = comboFirst->object();
  // The chain lets go first: to lose its carrier would end the trace.
  comboFirst = nullptr;
  field_.PoolObjectCalc(leaving);
}

void Chain::pourInto(tumType& gem) {
  gem.mNum += comboFirst->mNum;
  // Read before `poolCarrier`, which clears `comboFirst`.
  const float area = comboFirst->CurrentArea + gem.CurrentArea;
  poolCarrier();
  gem.mergeFlag = true;
  gem.mergeCalc(area);
}

void Chain::step() {
  tumType& gem = *receiver();
  pourInto(gem);
  comboFirst = gem;
  gem.animate("toIdle");
  currentTimer = 0;
  advanceCursor();
  field_.CreateTumPool();
  ++absMergeCount;
  field_.mergeSECalc(gem.mNum);
  if (!atEnd()) return;

  // The last step rings twice as loud.
  field_.mergeSECalc(gem.mNum);
  const bool betweenDiamonds = kind == kSpecialSlot && targetIsDiamond_;
  finish();
  if (betweenDiamonds) gem.SPexplosion();
}

void Chain::mergeDiamonds() {
  tumType& diamond = *receiver();
  pourInto(diamond);
  field_.dimField();
  diamond.animate("spMerge");
  field_.mergeSECalc(diamond.mNum);
  finish();
}

void Chain::explodeDiamond() {
  tumType& diamond = *receiver();
  poolCarrier();
  field_.mergeSECalc(diamond.mNum);
  diamond.SPexplosion();
  finish();
}

void Chain::finish() {
  // Has to come first: `gems` lists the carrier and what lies from the cursor on, and the next two
  // lines leave it nothing to unlock.
  unlockGems();
  comboFirst = nullptr;
  comboNumCount = count();
  mergeComboFlag = false;
  initFlag = true;
}

void Chain::breakOff() {
  finish();
  mergeLock = false;
}

}  // namespace quill
