#include "play/coins/coin_script.h"

#include <cmath>

#include "data/system_script.h"
#include "messages/score_recieve_message.h"
#include "platform/engine/scene.h"
#include "play/coins/coin_obj_pool_script.h"
#include "play/field/tum_script.h"
#include "play/gem/field_kind.h"
#include "play/items/homing.h"

namespace quill {
namespace {

constexpr float kLongestFlight = 1;
/// A coin has arrived in the goal's cell of this grid, or in one that touches it.
constexpr float kCellsPerUnit = 10;

bool withinOneCell(float a, float b) {
  return std::abs(std::floor(a * kCellsPerUnit) - std::floor(b * kCellsPerUnit)) <= 1;
}

}  // namespace

void coinScript::onCreate() {
  goal_ = scene().findWithTag(kCoinGoalTag);
  coinPool_ = scene().findWithTag(kCoinPoolTag);
  coinNum_ = scene().findWithTag(kCoinNumTag);
  sysObjCash_ = findStore(scene());
  mainCash_ = scene().findWithTag(kFieldTag)->get<tumScript>();
}

void coinScript::onEnable() {
  moveFlag = false;
  targetPos_ = goal_->worldPosition();
  t_ = 0;
  speed_ = 1;
}

void coinScript::onUpdate() {
  if (!moveFlag) return;
  const bool arrived = atGoal();
  t_ += kFrameTime;
  speed_ += kFrameTime;
  if (t_ > kHomingDelay) {
    object().setWorldPosition(moveTowards(object().worldPosition(), targetPos_, homingStep(t_, speed_)));
  }
  if (arrived || t_ > kLongestFlight) coinCollisionCalc();
}

void coinScript::coinCollisionCalc() {
  send(coinPool_, &CoinPoolRecieveMessage::OnCoinGetEff);
  if (mainCash_->gameRecorded()) {
    // END can come before the last coins of a burst have landed; the game is credited already.
    sysObjCash_->creditLateCoin();
    object().setActive(false);
    send(coinNum_, &ScoreRecieveMessage::ScoreCalc, float(sysObjCash_->lastGame.coins));
    return;
  }
  sysObjCash_->getCoins += 1;
  mainCash_->mission.count(MissionEvent::kCoinCollected);
  object().setActive(false);
  send(coinNum_, &ScoreRecieveMessage::ScoreCalc, sysObjCash_->getCoins);
}

bool coinScript::atGoal() const {
  const Vec3 here = object().worldPosition();
  return withinOneCell(here.x, targetPos_.x) && withinOneCell(here.y, targetPos_.y);
}

}  // namespace quill
