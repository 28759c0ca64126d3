#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/engine/game_object.h"

namespace quill {

/// A stretch of a clip, in seconds from its beginning.
struct Span {
  float start;
  float end;
  Ease ease = Ease::kOut;
};

/// A value at a time, and how it is approached from the keyframe before.
struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::kInOut;
};

/// What happens over time in one state of an `Animator`:
///
///     Clip().show(panel, 0).fade(panel, 0, 1, {0, 0.2f}).scale(panel, 0.8f, 1, {0, 0.3f, Ease::kOutBack})
///           .sound("panelOpen", 0).call(0.3f, title, &titleScript::startMainCalc)
///
/// A clip begins with each property at the first value it has in the clip, however late that tween starts.
/// One that is cut short jumps to its last values and switches, so nothing is left half way; the calls and
/// sounds it had not reached do not happen.
class Clip {
 public:
  Clip& fade(GameObject& target, float from, float to, Span span);
  Clip& scale(GameObject& target, float from, float to, Span span);
  Clip& stretch(GameObject& target, Vec2 from, Vec2 to, Span span);
  Clip& move(GameObject& target, Vec2 from, Vec2 to, Span span);
  /// About z, in degrees.
  Clip& turn(GameObject& target, float from, float to, Span span);
  /// Any other property: `set` gets the values from `from` to `to`.
  Clip& tween(float from, float to, Span span, std::function<void(float)> set);
  Clip& keys(const std::vector<Keyframe>& keyframes, const std::function<void(float)>& set);

  Clip& show(GameObject& target, float time);
  Clip& hide(GameObject& target, float time);
  /// A switch of any other kind. Like `show` and `hide`, it also happens when the clip is cut short.
  Clip& set(float time, std::function<void()> change);

  /// An event: happens exactly once each time the clip passes `time`.
  Clip& call(float time, std::function<void()> handler);
  template <class T, class Owner>
  Clip& call(float time, T& component, void (Owner::*handler)()) {
    return call(time, [target = Handle<T>(component), handler] { ((*target).*handler)(); });
  }
  Clip& sound(std::string name, float time);

  /// Makes the clip at least this long. Otherwise it ends with the last thing in it.
  Clip& lasting(float seconds);
  Clip& loop();
  /// No touch area takes a tap while the clip plays.
  Clip& blockingTaps();

  float length() const { return length_; }

 private:
  friend class Animator;

  struct Tween {
    Span span;
    std::function<void(float)> apply;
  };
  struct Cue {
    float time;
    bool isSwitch;
    std::function<void(Component& animator)> run;
  };

  Clip& addTween(Span span, std::function<void(float)> apply);
  Clip& addCue(Cue cue);

  /// Both in order of time.
  std::vector<Tween> tweens_;
  std::vector<Cue> cues_;
  float length_ = 0;
  bool loops_ = false;
  bool blocksTaps_ = false;
};

}  // namespace quill
