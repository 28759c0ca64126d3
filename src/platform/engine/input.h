#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/math.h"

namespace quill {

/// The finger or the left mouse button, as it stands in this frame.
struct Pointer {
  /// In pixels of the rendered picture, from its bottom left corner.
  Vec2 position{0, 0};
  bool held = false;
  /// It went down, or up, in this frame.
  bool pressed = false;
  bool released = false;
  /// The press under way began on a button, a dialog or another touch area.
  bool overUi = false;
};

struct KeyEvent {
  enum class Kind {
    kText,         ///< `text` has been typed.
    kComposition,  ///< The input method is still working on `text`.
    kBackspace,
    kEnter,
  };
  Kind kind;
  std::string text;
};

/// Turns what the host reports, whenever it does, into one state per frame. The pointer goes down or up at
/// most once a frame, so a press shorter than a frame is still held for one.
class Input {
 public:
  void press(Vec2 position) { queue_.push_back({Change::kPress, position}); }
  void move(Vec2 position) { queue_.push_back({Change::kMove, position}); }
  /// Lifts the pointer where it is.
  void release() { queue_.push_back({Change::kRelease, {}}); }
  /// A release that the player did not mean, as when the window loses the focus: it taps nothing.
  void interrupt() { queue_.push_back({Change::kInterrupt, {}}); }
  /// Positive notches scroll towards the top.
  void wheel(float notches) { queuedWheel_ += notches; }
  void key(KeyEvent event) { queuedKeys_.push_back(std::move(event)); }

  const Pointer& pointer() const { return pointer_; }
  float wheelNotches() const { return wheel_; }
  const std::vector<KeyEvent>& keys() const { return keys_; }

 private:
  friend class Engine;
  friend class TouchRouter;

  enum class Change { kPress, kMove, kRelease, kInterrupt };
  struct PointerEvent {
    Change change;
    Vec2 position;
  };

  void beginFrame();

  std::deque<PointerEvent> queue_;
  Pointer pointer_;
  bool interrupted_ = false;
  float queuedWheel_ = 0;
  float wheel_ = 0;
  std::vector<KeyEvent> queuedKeys_;
  std::vector<KeyEvent> keys_;
};

}  // namespace quill
