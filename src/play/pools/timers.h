#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// Switches its object off `destroy_time` seconds after each switch-on: how a pool member becomes free again.
class falseTimer : public Component {
 public:
  explicit falseTimer(float seconds) : destroy_time(seconds) {}

  float destroy_time;

 private:
  void onUpdate() override {
    deleteTimer += kFrameTime;
    if (deleteTimer < destroy_time) return;
    deleteTimer = 0;
    object().setActive(false);
  }

  float deleteTimer = 0;
};

/// Destroys its object once that has been active for `destroy_time` seconds.
class destory_timer : public Component {
 public:
  explicit destory_timer(float seconds) : destroy_time(seconds) {}

  float destroy_time;

 private:
  void onUpdate() override {
    deleteTimer += kFrameTime;
    if (deleteTimer >= destroy_time) object().destroy();
  }

  float deleteTimer = 0;
};

}  // namespace quill
