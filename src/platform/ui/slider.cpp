/*
 * Clamps a value and, if it is new, redraws the knob and the fill before `onChanged` runs.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace quill {

void Slider::setValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  show();
  if (onChanged) onChanged();
}

void Slider::show() {
  setup_.knob->position.x = (value_ - 0.5f) * setup_.travel;
  setup_.fill->fillAmount = value_;
}

}  // namespace quill
