#pragma once

#include "messages/bg_ctrl_recieve_message.h"
#include "platform/animation/animator.h"

namespace quill {

/// Drives the field's background through the animator on its object, which takes "start" and "end".
class BgctrlScript final : public Component, public bgCtrlRecieveMessage {
 public:
  void zoneStartCalc() override { fire("start"); }
  void zoneEndCalc() override { fire("end"); }
  /// For a clip after which nothing moves.
  void stopCalc() { object().get<Animator>().setEnabled(false); }

 private:
  void onEnable() override { object().get<Animator>().setEnabled(true); }

  void fire(std::string_view trigger) {
    auto& animator = object().get<Animator>();
    animator.setEnabled(true);
    animator.setTrigger(trigger);
  }
};

}  // namespace quill
