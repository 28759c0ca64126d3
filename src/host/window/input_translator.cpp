/*
 * Sorts SDL events into pointer, wheel, key and text input. `translate` turns window positions
 * into picture positions, and `press`, `move` and `release` pass them on only for whoever holds
 * the pointer. `holder_` and `composing_` last from one event to the next, so events must come in
 * the order SDL gives them.
 */
#include "host/window/input_translator.h"

#include "host/c_handle.h"
#include "host/window/letterbox.h"

namespace quill {

void InputTranslator::translate(const SDL_Event& event, Vec2 windowSize, Vec2 pictureSize) {
  // SDL counts y down from the top, the picture up from the bottom. With a 400 by 800 window and a
  // 200 by 400 picture, (100, 200) becomes (100, 600) and then (50, 300). A point on the bars
  // beside the picture is not clamped and lands outside it.
  const auto inPicture = [&](Vec2 fromTopLeft) {
    const Rect area = letterbox(pictureSize, windowSize);
    return (Vec2(fromTopLeft.x, windowSize.y - fromTopLeft.y) - area.min) / (area.max - area.min) *
           pictureSize;
  };
  const auto finger = [&] { return Holder{event.tfinger.touchId, event.tfinger.fingerId}; };
  // Finger positions are fractions of the window, unlike those of the mouse, so they are scaled up
  // first.
  const auto fingerAt = [&] { return inPicture(Vec2(event.tfinger.x, event.tfinger.y) * windowSize); };
  const auto buttonAt = [&] { return inPicture({event.button.x, event.button.y}); };

  switch (event.type) {
    case SDL_FINGERDOWN: press(finger(), fingerAt()); break;
    case SDL_FINGERMOTION: move(finger(), fingerAt()); break;
    case SDL_FINGERUP: release(finger(), fingerAt()); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, buttonAt());
      break;
    case SDL_MOUSEMOTION: move(kMouse, inPicture({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) release(kMouse, buttonAt());
      break;
    case SDL_MOUSEWHEEL: input_.wheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: key(event.key.keysym.sym); break;
    case SDL_TEXTINPUT:
      composing_ = false;
      input_.key({KeyEvent::Kind::kText, event.text.text});
      break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    // SDL leaves this text for the receiver to free. The handle lives to the end of the statement,
    // so `compose` can still read it.
    case SDL_TEXTEDITING_EXT: compose(CHandle<char, SDL_free>(event.editExt.text).get()); break;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // The release may never arrive here, and a holder left in place would make `press` ignore
      // everything after it.
      holder_.reset();
      input_.interrupt();
      break;
    default: break;
  }
}

void InputTranslator::press(Holder holder, Vec2 position) {
  if (holder_) return;
  holder_ = holder;
  input_.press(position);
}

void InputTranslator::move(Holder holder, Vec2 position) {
  // A mouse also moves the pointer while nothing is held.
  if (holder == holder_.value_or(kMouse)) input_.move(position);
}

void InputTranslator::release(Holder holder, Vec2 position) {
  // An empty `holder_` equals nobody, so a release that follows a lost focus is dropped too.
  if (holder != holder_) return;
  holder_.reset();
  input_.move(position);
  input_.release();
}

void InputTranslator::key(SDL_Keycode key) {
  // While an input method composes, these keys are meant for it.
  if (composing_) return;
  if (key == SDLK_BACKSPACE) input_.key({KeyEvent::Kind::kBackspace});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.key({KeyEvent::Kind::kEnter});
}

void InputTranslator::compose(const char* text) {
  // An empty text means that nothing is being composed any more, which gives Backspace and Enter
  // back to the game. It is still passed on.
  composing_ = *text != 0;
  input_.key({KeyEvent::Kind::kComposition, text});
}

}  // namespace quill
