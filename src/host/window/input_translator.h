#pragma once

#include <SDL_events.h>

#include <optional>

#include "platform/engine/input.h"

namespace quill {

/// Turns a window's events into the game's input. There is one pointer: the first finger down or the left
/// mouse button holds it, and until that lets go the others are ignored.
class InputTranslator {
 public:
  explicit InputTranslator(Input& input) : input_(input) {}

  /// The picture lies letterboxed in the window, whose size is in the units of its mouse events.
  void translate(const SDL_Event& event, Vec2 windowSize, Vec2 pictureSize);

 private:
  struct Holder {
    SDL_TouchID device;
    SDL_FingerID finger;

    bool operator==(const Holder&) const = default;
  };
  static constexpr Holder kMouse{SDL_MOUSE_TOUCHID, 0};

  void press(Holder holder, Vec2 position);
  void move(Holder holder, Vec2 position);
  void release(Holder holder, Vec2 position);
  void key(SDL_Keycode key);
  void compose(const char* text);

  Input& input_;
  std::optional<Holder> holder_;
  bool composing_ = false;
};

}  // namespace quill
