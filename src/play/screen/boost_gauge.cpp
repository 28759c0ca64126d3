/*
 * Counts a boost down by one frame in each step() and shows the share left; the first step(), not
 * start(), shows the icon.
 */
#include "play/screen/boost_gauge.h"

namespace quill {

void BoostGauge::start(float seconds) {
  running_ = true;
  length_ = left_ = seconds;
}

void BoostGauge::step() {
  if (!running_) return;
  left_ -= kFrameTime;
  if (left_ < 0) {
    stop();
    return;
  }
  setup_.icon->setActive(true);
  setup_.gage->fillAmount = left_ / length_;
}

void BoostGauge::stop() {
  running_ = false;
  setup_.icon->setActive(false);
}

}  // namespace quill
