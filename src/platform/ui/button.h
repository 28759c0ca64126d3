#pragma once

#include <functional>
#include <vector>

#include "platform/ui/touch_area.h"

namespace quill {

/// Calls its handlers, in the order they were bound, when it is tapped. It has no look of its own.
class Button : public TouchArea {
 public:
  using TouchArea::TouchArea;

  /// Off, it still keeps presses from what lies beneath, but does nothing.
  bool interactable = true;
  /// Acts as the finger lands instead of when it lifts, for buttons where time counts.
  bool actsOnPress = false;

  Button& onTap(std::function<void()> handler);
  /// `button.onTap(title, &titleScript::languageButtonCalc, 3)`
  template <class T, class Owner, class... Params, class... Args>
  Button& onTap(T& component, void (Owner::*handler)(Params...), Args... args) {
    return onTap([target = Handle<T>(component), handler, args...] { ((*target).*handler)(args...); });
  }

  bool bound() const { return !handlers_.empty(); }
  /// Whether a finger is on it.
  bool held() const { return held_; }

 private:
  void onPress(Vec2 point) override;
  void onDrag(Vec2 point) override;
  void onRelease(bool tapped) override;
  void onDisable() override { armed_ = held_ = false; }

  void act();

  std::vector<std::function<void()>> handlers_;
  bool armed_ = false;
  bool held_ = false;
};

}  // namespace quill
