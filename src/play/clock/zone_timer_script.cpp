/*
 * Counts the zone's time down to zero, holds it during `mergeLock` or after `endFlag`, and leaves
 * the face untouched outside a zone.
 */
#include "play/clock/zone_timer_script.h"

#include <algorithm>

#include "play/field/tum_script.h"

namespace quill {

void zoneTimerScript::onEnable() {
  field_ = setup_.Main->get<tumScript>();
  nowTime = 0;
  setup_.face.show(nowTime);
}

void zoneTimerScript::onUpdate() {
  if (!field_->feeverFlag) return;
  if (!field_->mergeLock() && !field_->endFlag) nowTime = std::max(nowTime - kFrameTime, 0.f);
  setup_.face.show(nowTime);
}

}  // namespace quill
