/*
 * Strikes after random lulls: one index picks both the animator's trigger and the sound, so the
 * two lists must keep the same order.
 */
#include "menus/title/thunder.h"

namespace quill {
namespace {

constexpr float kShortestLull = 12;
constexpr float kLongestLull = 24;

}  // namespace

void Thunder::onUpdate() {
  timer += kFrameTime;
  if (timer < NextThunder) return;
  const auto thunderKind = std::size_t(random().between(0, int(kTriggers.size()) - 1));
  setup_.thunderCash->setTrigger(kTriggers.at(thunderKind));
  setup_.kaminariSE.at(thunderKind)->play();
  nextThunderTime();
}

void Thunder::nextThunderTime() {
  timer = 0;
  NextThunder = random().within(kShortestLull, kLongestLull);
}

}  // namespace quill
