#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {

void tumType::becomeDiamond() {
  MainCash->removeList(object());
  becomeSingle();
  lastKind = kindNum = kDiamondKind;
  animate("fromTenmetu");
  animate("spChange");
}

void tumType::holdStill() {
  birthDiamond = true;
  birthTimer = 0;
  MyRigidBody2D->setSimulated(false);
}

void tumType::diamondChangeCalc() {
  becomeDiamond();
  // Like a new gem it may turn out a raw stone.
  setGemsKindCalc();
  MainCash->mission.count(MissionEvent::kDiamondMade);
}

void tumType::SpKindCalc() {
  spClear = true;
  mergeFlag = true;
  animate("toSpKind");
}

void tumType::SpCalc() { AnmCash->setBool("spFlag", true); }

// A grown gem keeps its merge count as a diamond, but gets the halo only when it next grows (showGrowth).
void tumType::ItemChangeCalc() {
  lastKind = kDiamondKind;
  AnmCash->setBool("spFlag", false);
}

void tumType::changeFeverStartCalc() {
  if (isDiamond() || isRawStone() || spClear) return;
  if (mNum >= kPlainBurstCount) {
    mergeFlag = false;
    return;
  }
  zoneFlag = true;
  changeCalc(FeverKind);
}

void tumType::clearGems() {
  if (isDiamond() || isRawStone() || spClear || mNum >= kPlainBurstCount) return;
  zoneFlag = false;
  changeCalc(kindNum);
}

void tumType::changeCalc(int kind) {
  if (kind != lastKind) animate("change");
  animate("toIdle");
  becomeSingle();
  lastKind = kind;
  collorCalc();
}

void tumType::tapGensekiCalc() {
  MainCash->PlaySound3();
  if (--gensekiTapNum > 0) {
    parts_.GemStone->get<Animator>().setTrigger("GensekiTap");
    return;
  }
  hahenEffCalc();
  MainCash->getStoneCalc(Vec2(object().position));
  leaveField();
  MainCash->mission.count(MissionEvent::kStoneBroken);
}

void tumType::ChangeGemStone() {
  payRebirth();
  MainCash->removeList(object());
  becomeSingle();
  holdStill();
  kindNum = FeverKind = kRawStoneKind;
  // Outside zone mode it may, like a new gem, turn out a diamond.
  setGemsKindCalc();
  parts_.GemStone->get<Animator>().setTrigger("GensekiStart");
  createCoin(kOneCoin);
}

void tumType::zoneSPChangeCalc() {
  payBurst();
  becomeDiamond();
  holdStill();
  zoneFlag = false;
  collorCalc();
  createCoin(kOneCoin);
  MainCash->mission.count(MissionEvent::kDiamondMade);
}

}  // namespace quill
