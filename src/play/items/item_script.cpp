/*
 * Takes a released gem through hovering, a hop, the homing flight and a last wait before it is
 * destroyed. ItemCalc starts the hover, and onUpdate moves the phases on by timer_, which enter()
 * resets. The flight has no time limit of its own: it ends when ItemDrawScript sees the item enter
 * its trigger and sends ItemCollisionCalc.
 */
#include "play/items/item_script.h"

#include "data/system_script.h"
#include "platform/physics/rigid_body.h"
#include "play/items/homing.h"
#include "play/screen/ui_script.h"

namespace quill {
namespace {

constexpr float kHoverSeconds = 0.4f;
constexpr Vec2 kHop{-0.4f, 1};
/// An item this low is as good as in the slot, and does not hop.
constexpr float kLowestHop = -1.762f;
constexpr float kFirstSpeed = 12;
/// Lets the last particles fade.
constexpr float kLingerSeconds = 2;

}  // namespace

void ItemScript::onEnable() {
  targetPos_ = setup_.partners.goal->worldPosition();
  speed_ = kFirstSpeed;
  object().get<RigidBody>().setSimulated(false);
}

void ItemScript::ItemCalc(int slot) {
  kind_ = setup_.partners.sysObj->get<systemScript>().set[slot];
  setup_.gem->show(itemPicture(kind_));
  enter(Phase::kHovering);
}

void ItemScript::onUpdate() {
  timer_ += kFrameTime;
  if (phase_ == Phase::kHovering && timer_ > kHoverSeconds) hop();
  if (phase_ == Phase::kHoming && timer_ > kHomingDelay) home();
  if (phase_ == Phase::kArrived && timer_ >= kLingerSeconds) object().destroy();
}

void ItemScript::ItemCollisionCalc() {
  send(setup_.partners.canvas, &UIRecieveMessage::drawStone, kind_);
  send(setup_.partners.canvas, &UIRecieveMessage::itemSetEffCalc);
  object().get<RigidBody>().setSimulated(false);
  setup_.gem->show(GemView::kNothing);
  setup_.ray->setActive(false);
  setup_.particleObj->stop();
  setup_.particleObj2->stop();
  // Leaving kHoming also ends the calls of home(), so the item stays where it arrived.
  enter(Phase::kArrived);
}

void ItemScript::enter(Phase phase) {
  phase_ = phase;
  timer_ = 0;
}

void ItemScript::hop() {
  auto& body = object().get<RigidBody>();
  body.setSimulated(true);
  if (object().position.y > kLowestHop) body.addImpulse(kHop);
  enter(Phase::kHoming);
  // The frame of the hop already counts towards kHomingDelay.
  timer_ = kFrameTime;
}

void ItemScript::home() {
  speed_ += kFrameTime;
  // t_ runs only while homing, and the step grows with its square. After half a second speed_ is
  // 12.5, which gives 15 * 0.25 * 12.5, or about 47 units a second.
  t_ += kFrameTime;
  object().setWorldPosition(moveTowards(object().worldPosition(), targetPos_, homingStep(t_, speed_)));
}

void ItemDrawScript::onTriggerEnter(GameObject& other) {
  if (other.layer == kItemLayer) send(other, &ItemRecieveMessage::ItemCollisionCalc);
}

}  // namespace quill
