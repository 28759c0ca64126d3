#pragma once

#include "messages/coin_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

class systemScript;
class tumScript;

/// The tags of the place that coins fly to and of the display that counts them.
inline constexpr const char* kCoinGoalTag = "coinGoal";
inline constexpr const char* kCoinNumTag = "coinNum";
inline constexpr int kCoinLayer = 24;

/// One coin of the pool. It waits for its clip to let it go, flies to the counter faster and faster, and is
/// collected, once, when it is there or has flown for a second.
class coinScript : public Component, public coinRecieveMessage {
 public:
  /// Set by the coin's clip: starts the flight.
  bool moveFlag = false;

  /// Counts the coin and frees it.
  void coinCollisionCalc() override;

 private:
  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  bool atGoal() const;

  Handle<GameObject> goal_;
  Handle<GameObject> coinPool_;
  Handle<GameObject> coinNum_;
  Handle<systemScript> sysObjCash_;
  Handle<tumScript> mainCash_;
  Vec3 targetPos_{0, 0, 0};
  /// Seconds of flight.
  float t_ = 0;
  float speed_ = 0;
};

}  // namespace quill
