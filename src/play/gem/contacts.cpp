/*
 * Turns contacts with gems into messages that the gems answer themselves. Range triggers spread
 * the light of a chain, the two skill areas reach only exposed gems, and the far boundary bursts
 * what hits it. explosionScript instead sets the size of an explosion's inner area.
 */
#include "play/gem/contacts.h"

#include "data/gem_record.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// The last skill rank is worth more than its share.
constexpr float kTopRankArea = 2.35f;

bool isExposedGem(const GameObject& object) {
  const auto* gem = object.find<tumType>();
  return gem != nullptr && !gem->flashingFlag && !gem->mergeFlag;
}

}  // namespace

void rangeCollisionScript::onCreate() { MainCash = field_->get<tumScript>(); }

void rangeCollisionScript::onTriggerEnter(GameObject& other) {
  const auto* gem = other.find<tumType>();
  // Passing over gems already marked near keeps two neighbours from lighting each other again and
  // again.
  if (gem == nullptr || gem->nearFlag || gem->mergeFlag) return;
  if (MainCash->layerNo == kDiamondLayer) {
    send(other, &IRecieveMessage::rangeCalcSpGems);
  } else if (other.layer == MainCash->layerNo) {
    send(other, &IRecieveMessage::rangeCalcGems);
  }
}

void rangeCollisionScript::lightWhatItHolds() {
  for (const Handle<GameObject>& other : scene().physics().inside(object().get<Collider>())) {
    if (other) onTriggerEnter(*other);
  }
}

void colisionScript::onTriggerEnter(GameObject& other) {
  if (isExposedGem(other)) send(other, &IRecieveMessage::ExplosionDeathCalc);
}

void angelBreathScript::onTriggerEnter(GameObject& other) {
  if (isExposedGem(other)) send(other, &IRecieveMessage::angelBreath);
}

void destroyScript::onCollisionEnter(GameObject& other) { send(other, &IRecieveMessage::DeathCalc); }

void explosionScript::Explosion_S_Calc(float rankBonus) {
  // A bonus above the top rank leaves the scale untouched, one below it is used as the scale
  // itself, and the top rank gets 2.35.
  if (rankBonus > kTopRankBonus) return;
  setup_.subRoot->scale = Vec3(rankBonus < kTopRankBonus ? rankBonus : kTopRankArea);
}

}  // namespace quill
