/*
 * Traces a chain from press to release. A press takes a head, lit gems of the head's kind join as
 * the finger passes over them (a diamond takes any kind), and the release starts the merge or
 * drops the chain. `forget` blanks an entry instead of erasing it, because the merge walks the
 * list by index. A press that hit something other than a gem is spent and cannot take a head
 * later.
 */
#include "play/field/chain.h"

#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {

std::vector<tumType*> Chain::gems() const {
  std::vector<tumType*> held;
  if (comboFirst) held.push_back(comboFirst.get());
  for (int i = comboNumCount; i < count(); ++i) {
    if (comboObjects[i]) held.push_back(comboObjects[i].get());
  }
  return held;
}

void Chain::OnDragStart() {
  if (isTap || initFlag || mergeComboFlag || clickFlag != Press::kNothingHit) return;
  GameObject* hit = field_.touched();
  if (hit == nullptr) return;

  if (!isChainLayer(hit->layer)) {
    clickFlag = Press::kSpent;
    if (hit->layer == kRawStoneLayer) send(*hit, &IRecieveMessage::tapGensekiCalc);
    return;
  }
  auto* gem = hit->find<tumType>();
  if (gem != nullptr && !gem->mergeFlag) takeHead(*gem);
}

void Chain::takeHead(tumType& gem) {
  // An earlier head of this press may have burst and left a follower and its light behind.
  InitCalc();
  field_.unlightGems();

  clickFlag = Press::kHasHead;
  isTap = true;
  comboFirst = gem;
  kind = gem.layerNum;
  GemNum = gem.GemNum;
  gem.joinChain();
  field_.PlaySound1();
}

void Chain::OnDragging() {
  for (const Vec2 point : field_.fingerTrail()) passOver(field_.touched(point));
}

void Chain::passOver(GameObject* hit) {
  tumType* gem = hit != nullptr && isChainLayer(hit->layer) ? hit->find<tumType>() : nullptr;
  if (gem == nullptr || comboFirst == gem || lastBall == gem) return;

  const bool takesAnyKind = kind == kSpecialSlot;
  if (takesAnyKind && !gem->nearFlag) return;
  // Noted before the kind is checked, so a gem of the wrong kind under a resting finger is not
  // looked at again each frame.
  lastBall = gem;
  if (!takesAnyKind && gem->layerNum != kind) return;
  targetBall = gem;
  if (gem->nearFlag && !gem->flashingFlag) PushToList(*gem);
}

void Chain::PushToList(tumType& gem) {
  comboObjects.emplace_back(gem);
  gem.joinChain();
  field_.PlaySound1();
}

void Chain::release() {
  // Gaps count too: if the followers have all left the field, the merge still starts and then
  // breaks off by itself.
  if (count() > 0) {
    mergeComboFlag = true;
  } else {
    InitCalc();
  }
}

void Chain::resetIfFinished() {
  if (initFlag) InitCalc();
}

void Chain::forget(const tumType& gem) {
  for (Handle<tumType>& entry : comboObjects) {
    if (entry == &gem) entry = nullptr;
  }
  if (lastBall == &gem) lastBall = nullptr;
  if (targetBall == &gem) targetBall = nullptr;
  if (comboFirst != &gem) return;

  comboFirst = nullptr;
  // Two or more followers can still merge without the head; with fewer, the press is free again
  // and a finger that is still down can take a new head.
  if (count() <= 1) {
    isTap = false;
    clickFlag = Press::kNothingHit;
  }
}

void Chain::InitCalc() {
  // A merge cut short still holds locked gems; one that is over has unlocked its own in `finish`.
  if (mergeComboFlag) {
    unlockGems();
  } else if (!initFlag && isTap) {
    field_.unlightGems();
  }
  isTap = mergeComboFlag = mergeLock = initFlag = targetIsDiamond_ = false;
  clickFlag = Press::kNothingHit;
  kind = kNoSlot;
  comboFirst = lastBall = targetBall = nullptr;
  comboObjects.clear();
  comboNumCount = absMergeCount = 0;
}

void Chain::unlockGems() {
  for (tumType* gem : gems()) {
    if (!gem->changing()) gem->mergeFlag = false;
    gem->animate("toIdle");
  }
}

}  // namespace quill
