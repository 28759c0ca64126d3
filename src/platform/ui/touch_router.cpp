/*
 * Finds the touch area under a pointer by walking the running components of the scene, and carries
 * one press from landing to lifting in `held_`. On landing, `route` picks the area and calls
 * `onPress`. In later frames `drag` feeds it, after handing the press to a surrounding scroll view
 * if need be. The wheel needs no press and goes to the view around whatever lies under the
 * pointer.
 */
#include "platform/ui/touch_router.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/ui/scroll_view.h"

namespace quill {
namespace {

/// How far a press has to move, as a share of the screen's height, to become a drag.
constexpr float kDragThreshold = 0.012f;

// The context is passed by value, so what one child makes of it does not reach its siblings. An
// inactive object hides its whole subtree.
template <class Visit>
void forEachRunning(const GameObject& object, DrawContext context, const Camera& camera, const Visit& visit) {
  if (!object.active()) return;
  context.descend(object, camera);
  for (const auto& component : object.components()) {
    if (component->running()) visit(*component, context);
  }
  for (const auto& child : object.children()) forEachRunning(*child, context, camera, visit);
}

ScrollView* scrollViewAround(const TouchArea* area) {
  for (const GameObject* object = area != nullptr ? &area->object() : nullptr; object != nullptr;
       object = object->parent()) {
    if (auto* view = object->find<ScrollView>()) return view;
  }
  return nullptr;
}

}  // namespace

Vec2 TouchRouter::localPoint(const TouchArea& area, Vec2 screenPoint) const {
  const Mat4 world = area.object().worldMatrix();
  // Measured in the plane at the area's own depth. Undoing the axes then gives local units: 100 to
  // the right of an area scaled by 2 is 50.
  const Vec2 offset = scene_.camera().screenToPlane(screenPoint, world[3].z) - Vec3(world[3]);
  const glm::mat2 axes(world);
  // Scaled to nothing, it is infinitely far from every point.
  if (glm::determinant(axes) == 0) return Vec2(HUGE_VALF);
  return glm::inverse(axes) * offset;
}

TouchArea* TouchRouter::areaAt(Vec2 screenPoint) const {
  TouchArea* top = nullptr;
  int topOrder = 0;
  forEachRunning(scene_.root(), {}, scene_.camera(), [&](Component& component, const DrawContext& context) {
    auto* area = dynamic_cast<TouchArea*>(&component);
    // On equal order the later one in the walk wins, so a child beats its parent.
    if (area == nullptr || (top != nullptr && context.order < topOrder)) return;
    if (context.clip && !context.clip->contains(screenPoint)) return;
    if (!Rect{-area->size / 2.f, area->size / 2.f}.contains(localPoint(*area, screenPoint))) return;
    top = area;
    topOrder = context.order;
  });
  return top;
}

bool TouchRouter::tapsBlocked() const {
  bool blocked = false;
  forEachRunning(scene_.root(), {}, scene_.camera(), [&](Component& component, const DrawContext&) {
    const auto* animator = dynamic_cast<const Animator*>(&component);
    blocked = blocked || (animator != nullptr && animator->blocksTaps());
  });
  return blocked;
}

void TouchRouter::route(Input& input) {
  Pointer& pointer = input.pointer_;
  // An area that stops running in mid-press gets no `onRelease`, so it has to clear its own state,
  // as `Button` does in `onDisable`.
  if (held_ && !held_->running()) held_ = nullptr;

  if (pointer.pressed) {
    TouchArea* area = areaAt(pointer.position);
    pointer.overUi = area != nullptr;
    pressPoint_ = pointer.position;
    // `overUi` above still reports the area when a clip blocks taps; only the press itself is
    // dropped.
    held_ = tapsBlocked() ? nullptr : area;
    // A finger stops a gliding list even when it lands on one of its children.
    if (ScrollView* view = scrollViewAround(held_.get())) view->velocity_ = 0;
    if (held_) held_->onPress(localPoint(*held_, pointer.position));
  } else if (held_) {
    drag(pointer.position);
    if (pointer.released) {
      TouchArea& area = *std::exchange(held_, nullptr);
      area.onRelease(!input.interrupted_ && areaAt(pointer.position) == &area && !tapsBlocked());
    }
  }

  if (input.wheelNotches() != 0) {
    if (ScrollView* view = scrollViewAround(areaAt(pointer.position))) view->wheel(input.wheelNotches());
  }
}

void TouchRouter::drag(Vec2 screenPoint) {
  // This is the distance from where the press began, not the path travelled: on a screen 2000 high
  // it takes more than 24.
  const bool moved = glm::length(screenPoint - pressPoint_) > kDragThreshold * scene_.camera().screenSize().y;
  if (moved && !held_->keepsDrags()) {
    if (TouchArea* view = scrollViewAround(held_.get())) {
      // Tells the child that no tap will come, so it does not act when the finger lifts.
      held_->onRelease(false);
      held_ = view;
      // Starting from the original point lets the `onDrag` below include the movement made before
      // the takeover.
      view->onPress(localPoint(*view, pressPoint_));
    }
  }
  held_->onDrag(localPoint(*held_, screenPoint));
}

}  // namespace quill
