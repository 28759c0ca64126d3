#pragma once

#include "messages/coin_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

class systemScript;
class tumScript;

inline constexpr int kCoinLayer = 24;

/// One coin of the pool. It waits for its clip to let it go, flies to the counter faster and faster, and is
/// collected, once, when it is there or has flown for a second.
class coinScript : public Component, public coinRecieveMessage {
 public:
  struct Setup {
    /// Where coins fly to, and the display that counts them.
    Ref<GameObject> goal;
    Ref<GameObject> coinNum;
    /// The pool that the coin belongs to, the store (`systemScript`) and the field (`tumScript`).
    Ref<GameObject> coinPool;
    Ref<GameObject> sysObj;
    Ref<GameObject> Main;
  };

  explicit coinScript(const Setup& setup) : setup_(setup) {}

  /// Set by the coin's clip: starts the flight.
  bool moveFlag = false;

  /// Counts the coin and frees it.
  void coinCollisionCalc() override;

 private:
  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  bool atGoal() const;

  Setup setup_;
  Handle<systemScript> sysObjCash_;
  Handle<tumScript> mainCash_;
  Vec3 targetPos_{0, 0, 0};
  /// Seconds of flight.
  float t_ = 0;
  float speed_ = 0;
};

}  // namespace quill
