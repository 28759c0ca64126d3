#include "play/coins/coin_script.h"

#include <cmath>

#include "data/system_script.h"
#include "messages/score_recieve_message.h"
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
  sysObjCash_ = setup_.sysObj->get<systemScript>();
  mainCash_ = setup_.Main->get<tumScript>();
}

void coinScript::onEnable() {
  moveFlag = false;
  targetPos_ = setup_.goal->worldPosition();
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
  send(setup_.coinPool, &CoinPoolRecieveMessage::OnCoinGetEff);
  if (mainCash_->gameRecorded()) {
    // END can come before the last coins of a burst have landed; the game is credited already.
    sysObjCash_->creditLateCoin();
    object().setActive(false);
    send(setup_.coinNum, &ScoreRecieveMessage::ScoreCalc, float(sysObjCash_->lastGame.coins));
    return;
  }
  sysObjCash_->getCoins += 1;
  mainCash_->mission.count(MissionEvent::kCoinCollected);
  object().setActive(false);
  send(setup_.coinNum, &ScoreRecieveMessage::ScoreCalc, sysObjCash_->getCoins);
}

bool coinScript::atGoal() const {
  const Vec3 here = object().worldPosition();
  return withinOneCell(here.x, targetPos_.x) && withinOneCell(here.y, targetPos_.y);
}

}  // namespace quill
