/*
 * Turns the press, drag and release of a touch area into one call of each bound handler.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/engine/scene.h"

namespace quill {

Button& Button::onTap(std::function<void()> handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

void Button::onPress(Vec2 /*point*/) {
  armed_ = held_ = interactable;
  if (armed_ && actsOnPress) act();
}

void Button::onDrag(Vec2 point) { held_ = armed_ && Rect{-size / 2.f, size / 2.f}.contains(point); }

void Button::onRelease(bool tapped) {
  held_ = false;
  // `armed_` is cleared whatever the outcome, and `interactable` is read again, so a button
  // switched off during the press stays quiet.
  if (std::exchange(armed_, false) && tapped && interactable && !actsOnPress) act();
}

void Button::act() {
  for (const auto& handler : handlers_) scene().guard(object(), handler);
}

}  // namespace quill
