/*
 * Drags move the offset directly and leave a smoothed velocity behind, while the wheel changes
 * only the velocity. Once no finger is down, `onUpdate` spends that velocity and pulls the offset
 * back into range. Either way `place` then writes the offset to the content.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quill {
namespace {

// All per frame.
constexpr float kGlide = 0.95f;
constexpr float kGlideBeyondEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kDragBeyondEnd = 0.35f;
/// Glides on to about 200 units.
constexpr float kWheelVelocity = 10;

}  // namespace

float ScrollView::range() const { return std::max(contentHeight - size.y, 0.f); }

void ScrollView::scrollTo(float offset) {
  offset_ = std::clamp(offset, 0.f, range());
  velocity_ = 0;
  place();
}

void ScrollView::onEnable() {
  object().mask = size;
  dragging_ = false;
  scrollTo(0);
}

void ScrollView::onPress(Vec2 point) {
  dragging_ = true;
  lastY_ = point.y;
}

void ScrollView::onDrag(Vec2 point) {
  // The point is infinite while the view is scaled to nothing, and taking it in would spoil
  // `lastY_` and the offset for good.
  if (!std::isfinite(point.y)) return;
  float step = point.y - std::exchange(lastY_, point.y);
  if (offset_ + step < 0 || offset_ + step > range()) step *= kDragBeyondEnd;
  offset_ += step;
  // Smoothed, because the frame in which a finger lifts often reports no movement.
  velocity_ += (step - velocity_) * 0.4f;
}

void ScrollView::wheel(float notches) { velocity_ -= notches * kWheelVelocity; }

void ScrollView::onUpdate() {
  if (!dragging_) {
    offset_ += velocity_;
    const float beyond = offset_ - std::clamp(offset_, 0.f, range());
    // Under half a unit it snaps to the end; otherwise a fifth goes per frame, so 100 beyond
    // becomes 80, then 64.
    offset_ -= std::abs(beyond) < 0.5f ? beyond : beyond * kSpringBack;
    velocity_ *= beyond == 0 ? kGlide : kGlideBeyondEnd;
    if (std::abs(velocity_) < 0.1f) velocity_ = 0;
  }
  place();
}

void ScrollView::place() { content_->position.y = size.y / 2 + offset_; }

}  // namespace quill
