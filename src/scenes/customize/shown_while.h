#pragma once

#include <algorithm>
#include <functional>

#include "platform/engine/game_object.h"

namespace quill::customize {

/// Fades its object in while a condition holds, and out while it does not.
class ShownWhile : public Component {
 public:
  explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

 private:
  static constexpr float kFadePerFrame = 0.12f;

  void onEnable() override { step_ = 1; }
  // Late in the frame, after whatever changes the condition.
  void onAnimate() override {
    object().alpha = std::clamp(object().alpha + (condition_() ? step_ : -step_), 0.f, 1.f);
    step_ = kFadePerFrame;
  }

  std::function<bool()> condition_;
  float step_ = 1;
};

}  // namespace quill::customize
