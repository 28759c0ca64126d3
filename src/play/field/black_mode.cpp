/*
 * Two clocks run in turn, a lead-in of 1 and then 3.5 with the gauge on show; when the second is
 * over, both are reset for the next start.
 */
#include "play/field/black_mode.h"

namespace quill {
namespace {

constexpr float kLeadIn = 1;
constexpr float kBlackTime = 3.5f;

}  // namespace

void BlackMode::reset() {
  blackStartTimer = 0;
  blackTimer = 0;
  gauge_.setShown(false);
}

bool BlackMode::advance() {
  blackStartTimer += kFrameTime;
  if (blackStartTimer <= kLeadIn) return true;

  blackTimer += kFrameTime;
  gauge_.setShown(true);
  gauge_.draw(blackTimer, kBlackTime);
  if (blackTimer <= kBlackTime) return true;

  reset();
  return false;
}

}  // namespace quill
