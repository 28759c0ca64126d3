/*
 * Keeps one gem in the slot and spends it according to its family. take records the family and,
 * for a normal gem, the colour layer; use passes them to the matching action through act. An
 * action that returns false leaves the item held, so the effect, the sound and the mission count
 * follow only a success.
 */
#include "play/screen/held_item.h"

#include "data/gem_ids.h"
#include "data/system_script.h"
#include "numbers/digit_script.h"
#include "platform/engine/scene.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"
#include "play/items/item_script.h"

namespace quill {
namespace {

constexpr int kDiamondsMade = 2;
constexpr float kArrivalScale = 0.5f;
/// The score popup is made for the field; this is its size and depth on the canvas.
constexpr float kPopupScale = 200;
constexpr Vec3 kPopupPlace{0, 0, 5};

}  // namespace

void HeldItem::take(int gemId, const systemScript& store) {
  itemReady_ = true;
  setup_.ItemObj->setActive(true);
  setup_.gem->show(itemPicture(gemId));
  play(setup_.itemSE);
  // Past this point the id indexes gemData, so an id that is not a gem's stops here.
  if (!isGemId(gemId)) return;

  family_ = familyOfGem(gemId);
  const int slot = store.gemData[gemId].position;
  // The colour layer comes from the gem's position, not from its id. Only positions from 0 to
  // kNormalSlotCount - 1 have one.
  if (slot >= 0 && slot < kNormalSlotCount) colourLayer_ = layerOfSlot(slot);
}

void HeldItem::showArrival() { setup_.itemRoot->instantiate(setup_.itemSetEff).scale = Vec3(kArrivalScale); }

void HeldItem::use(tumScript& field) {
  // act stands last because it changes the field; the tests before it only read.
  if (!itemReady_ || colourMerge_.running() || !field.startFlag || !act(field)) return;
  setup_.itemRoot->instantiate(setup_.ItembuttonEff);
  play(setup_.itemUseSE);
  empty();
  field.mission.count(MissionEvent::kItemUsed);
}

void HeldItem::cashIn(tumScript& field) {
  // empty clears this flag, so a second call pays no second 1000 points.
  if (!itemReady_) return;
  empty();
  showArrival();
  GameObject& popup = setup_.itemRoot->instantiate(setup_.scoreObj, kPopupPlace);
  popup.scale = Vec3(kPopupScale);
  popup.get<digitScript>().num = kUnusedPoints;
  play(setup_.deathSE);
  send(field.object(), &MainRecieveMessage::MainScoreCalc, float(kUnusedPoints));
}

void HeldItem::reset() {
  empty();
  colourMerge_.stop();
}

bool HeldItem::act(tumScript& field) {
  switch (family_) {
    case GemFamily::kNormal: return mergeColour(field);
    case GemFamily::kSpecial: return makeDiamonds(field);
    case GemFamily::kZone: return startBlackMode(field);
  }
  return false;
}

bool HeldItem::mergeColour(tumScript& field) {
  if (!colourMerge_.start(field, colourLayer_)) {
    play(setup_.shuffleSE);
    return false;
  }
  field.dimField();
  return true;
}

bool HeldItem::makeDiamonds(tumScript& field) {
  // The item stays in the slot during a fever.
  if (field.feeverFlag) return false;
  int diaChangeCount = 0;
  for (const auto& gem : field.gems()) {
    if (!gem || !gem->onField() || gem->mergeFlag) continue;
    if (gem->mNum != 1 || gem->isDiamond() || gem->isRawStone()) continue;
    send(gem->object(), &IRecieveMessage::diamondChangeCalc);
    // Stops at the second gem that qualifies, in the field's order: with five candidates, the last
    // three stay as they are.
    if (++diaChangeCount == kDiamondsMade) break;
  }
  field.dimField();
  return true;
}

bool HeldItem::startBlackMode(tumScript& field) {
  field.blackFlag = true;
  field.animateScreen("dark");
  return true;
}

void HeldItem::empty() {
  itemReady_ = false;
  setup_.ItemObj->setActive(false);
}

void HeldItem::play(const Template& sound) const { setup_.itemRoot->scene().instantiate(sound); }

}  // namespace quill
