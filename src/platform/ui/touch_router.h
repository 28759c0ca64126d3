#pragma once

#include "platform/engine/scene.h"
#include "platform/ui/touch_area.h"

namespace quill {

/// Hands each press to the topmost touch area under it and keeps it there until it ends. A scroll view takes
/// over a press that began on one of its children once that starts to move.
class TouchRouter {
 public:
  explicit TouchRouter(Scene& scene) : scene_(scene) {}

  /// What a press at that screen point would land on, or null.
  TouchArea* areaAt(Vec2 screenPoint) const;
  /// Whether a clip that blocks taps is playing.
  bool tapsBlocked() const;

 private:
  friend class Engine;

  void route(Input& input);
  void drag(Vec2 screenPoint);
  Vec2 localPoint(const TouchArea& area, Vec2 screenPoint) const;

  Scene& scene_;
  Handle<TouchArea> held_;
  Vec2 pressPoint_{0, 0};
};

}  // namespace quill
