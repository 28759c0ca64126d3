#pragma once

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"
#include "platform/ui/touch_area.h"

namespace quill {

/// A value from 0 to 1 that follows the finger along a horizontal track.
class Slider : public TouchArea {
 public:
  struct Setup {
    Vec2 size;
    /// How far the knob travels, centred on the object.
    float travel;
    Ref<GameObject> knob;
    Ref<Image> fill;
  };

  explicit Slider(Setup setup) : TouchArea(setup.size), setup_(std::move(setup)) {}

  float value() const { return value_; }
  /// Calls `onChanged` when the value is a new one.
  void setValue(float value);

  std::function<void()> onChanged;

 private:
  void onCreate() override { show(); }
  void onPress(Vec2 point) override { onDrag(point); }
  void onDrag(Vec2 point) override { setValue(point.x / setup_.travel + 0.5f); }
  bool keepsDrags() const override { return true; }

  void show();

  Setup setup_;
  float value_ = 1;
};

}  // namespace quill
