/*
 * Draws a gem's kind at each switch-on and keeps its look in step with its state. initCalc draws a
 * colour and a zone kind, setGemsKindCalc settles lastKind, and collorCalc derives the layer, the
 * id, the record values and the picture from it. After that onUpdate drops the chain flags on
 * release, redraws the chain look from nearFlag and flashingFlag, advances the timers and calls
 * basicDath. The touch circle follows mergeFlag last, so that a change made to the flag earlier in
 * the frame counts at once.
 */
#include "play/gem/tum_type.h"

#include "data/system_script.h"
#include "messages/gem_effect_recieve_message.h"
#include "platform/animation/animator.h"
#include "platform/graphics/gem_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "play/coins/coin_obj_pool_script.h"
#include "play/field/tum_script.h"
#include "play/gem/contacts.h"
#include "play/pools/merge_pools.h"

namespace quill {
namespace {

/// The radius of the touch circle. A gem that can join the chain is easier to hit.
constexpr float kTuchSize = 0.4f;
constexpr float kTuchSizeL = 0.48f;

constexpr int kRaisedOrder = 4;
constexpr float kBirthSeconds = 0.4f;
constexpr float kAngelGuardSeconds = 1;

/// One draw in 128 makes a diamond and one a raw stone; their boosts make it nine.
constexpr bool drawsDiamond(int isSP, bool boosted) { return isSP >= (boosted ? 2 : 10) && isSP <= 10; }
// At their widest the two ranges are 2 to 10 and 20 to 28. They never overlap, so the order in
// which they are tested does not matter.
constexpr bool drawsRawStone(int isSP, bool boosted) { return isSP >= 20 && isSP <= (boosted ? 28 : 20); }

}  // namespace

tumType::tumType(Setup setup)
    : parts_(std::move(setup.parts)),
      effects_(std::move(setup.effects)),
      partners_(std::move(setup.partners)) {}

void tumType::onCreate() {
  MainCash = partners_.Main->get<tumScript>();
  SysObjCash = partners_.sysObj->get<systemScript>();
  coinObjPool = partners_.coinPool;
  effPool = partners_.effPool;
  AnmCash = object().get<Animator>();
  MyRigidBody2D = object().get<RigidBody>();
}

void tumType::initCalc() {
  ++life;
  // This has to come before setGemsKindCalc(): a diamond starts the animator again for its "sp"
  // trigger, and a later switch-off would stop it.
  AnmCash->setEnabled(false);
  const int gemsKind = SysObjCash->item2Flag ? kNormalSlotCount - 1 : kNormalSlotCount;
  kindNum = random().between(0, gemsKind - 1);
  FeverKind = random().between(kFirstZoneKind, kLastZoneKind);
  gensekiTapNum = 1;
  isAngel = false;
  becomeSingle();
  setGemsKindCalc();
  sotiongOff();
}

void tumType::setGemsKindCalc() {
  const int isSP = random().between(0, kLastSpecialDraw);
  // Zone mode ignores the special draw, so this draw makes no diamond or raw stone while it lasts.
  if (MainCash->feeverFlag) {
    lastKind = FeverKind;
  } else if (drawsDiamond(isSP, MainCash->diaUpFlag)) {
    lastKind = kDiamondKind;
  } else if (drawsRawStone(isSP, MainCash->gemStoneUpFlag)) {
    lastKind = kRawStoneKind;
  } else {
    lastKind = kindNum;
  }
  collorCalc();
}

void tumType::collorCalc() {
  layerNum = slotOfKind(lastKind);
  object().layer = layerOfSlot(layerNum);
  if (isRawStone()) {
    // A raw stone reads no record here: pointBase, skill and mag keep the values of the kind
    // before it.
    GemNum = kRawStoneId;
  } else {
    GemNum = SysObjCash->set[layerNum];
    const Gems_s& record = SysObjCash->gemData[GemNum];
    pointBase = record.baseScore;
    skill = record.skill;
    mag = record.magnification;
  }

  gemDrawKind();
  nearFlag = false;
  parts_.CircleRange->setEnabled(false);
  showChainState();
}

void tumType::gemDrawKind() {
  parts_.mesh->show(isRawStone() ? GemView::kNothing : GemNum);
  parts_.GemStone->setActive(isRawStone());
  if (isDiamond()) {
    animate("sp");
  } else {
    // The object is reused from life to life, so rays left by an earlier diamond have to be
    // switched off.
    parts_.Ray->setActive(false);
  }
}

void tumType::onUpdate() {
  if (pointer().released) unlight();
  showChainState();
  parts_.upright->rotation.z = -object().rotation.z;
  runTimers();
  basicDath();
  mergeFlagCalc();
}

void tumType::mergeFlagCalc() { parts_.CircleTuch->setEnabled(!mergeFlag); }

void tumType::showChainState() {
  rangeCollor();
  flashingCollor();
}

void tumType::rangeCollor() {
  parts_.SpriteMul->setActive(nearFlag && !flashingFlag);
  // joinChain() leaves nearFlag alone, so a lit gem that joins keeps the larger circle.
  parts_.CircleTuch->radius = nearFlag ? kTuchSizeL : kTuchSize;
}

void tumType::flashingCollor() { parts_.BaseBall->setActive(flashingFlag); }

void tumType::runTimers() {
  if (birthDiamond) {
    birthTimer += kFrameTime;
    birthDiamond = birthTimer <= kBirthSeconds;
    // The body rejoins the physics once, in the frame in which the time runs out; after that the
    // cleared flag skips this block.
    if (!birthDiamond) MyRigidBody2D->setSimulated(true);
  }
  if (isAngel) {
    angelTimer += kFrameTime;
    isAngel = angelTimer <= kAngelGuardSeconds;
  }
}

void tumType::joinChain() {
  flashingFlag = true;
  animate("touch");
}

void tumType::searchNeighbours() {
  parts_.CircleRange->setEnabled(true);
  parts_.CircleRange->object().get<rangeCollisionScript>().lightWhatItHolds();
}

void tumType::rangeCalcGems() {
  nearFlag = true;
  searchNeighbours();
}

void tumType::unlight() {
  nearFlag = false;
  flashingFlag = false;
  parts_.CircleRange->setEnabled(false);
}

void tumType::animate(std::string_view trigger) {
  AnmCash->setEnabled(true);
  AnmCash->setTrigger(trigger);
}

void tumType::sotingOn() { parts_.raised->order = kRaisedOrder; }

void tumType::sotiongOff() { parts_.raised->order = 0; }

GameObject& tumType::spawn(const Template& recipe, float scale) const {
  GameObject& instance = MainCash->spawn(recipe, object().worldPosition());
  instance.scale = Vec3(scale);
  send(instance, &GemEffectRecieveMessage::takeAfter, GemNum);
  return instance;
}

void tumType::playSound(const Template& sound) const { MainCash->spawn(sound); }

}  // namespace quill
