#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// A gauge ("gage") of the time left in a mode: its bar slides out to the left.
struct SlidingGauge {
  static constexpr float kLength = 599;

  Ref<GameObject> root;
  Ref<GameObject> front;

  void setShown(bool shown) const { root->setActive(shown); }
  void draw(float elapsed, float total) const {
    front->position = {(total - elapsed) * (kLength / total) - kLength, 0, 0};
  }
};

}  // namespace quill
