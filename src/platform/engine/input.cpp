/*
 * Hands queued wheel notches and keys over whole each frame, but reads pointer events only up to
 * the first one that presses or releases, leaving the rest for later frames.
 */
#include "platform/engine/input.h"

#include <utility>

namespace quill {

void Input::beginFrame() {
  wheel_ = std::exchange(queuedWheel_, 0);
  keys_ = std::exchange(queuedKeys_, {});

  pointer_.pressed = pointer_.released = false;
  // Cleared a frame late, so the frame of the release still knows where its press began.
  if (!pointer_.held) pointer_.overUi = false;
  while (!queue_.empty() && !pointer_.pressed && !pointer_.released) {
    const PointerEvent event = queue_.front();
    queue_.pop_front();
    if (event.change == Change::kRelease || event.change == Change::kInterrupt) {
      interrupted_ = event.change == Change::kInterrupt;
      pointer_.released = std::exchange(pointer_.held, false);
      continue;
    }
    pointer_.position = event.position;
    if (event.change == Change::kPress) pointer_.pressed = !std::exchange(pointer_.held, true);
  }
}

}  // namespace quill
