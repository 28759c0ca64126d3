/*
 * Builds clips as two lists sorted by time: tweens, which set a value over a span, and cues, which
 * act at one moment. The builder methods wrap their targets and values in closures, pass them to
 * addTween or addCue and return the clip for chaining. Both lists stretch the clip's length to
 * cover what is added, and the animator relies on their order.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/audio/audio_output.h"

namespace quill {
namespace {

/// Exact at both ends.
template <class T>
T blend(T from, T to, float t) {
  // From 2 to 6 at t = 0.25 gives 1.5 + 1.5 = 3.
  return from * (1 - t) + to * t;
}

}  // namespace

Clip& Clip::addTween(Span span, std::function<void(float)> apply) {
  // Inserts before the first tween that starts later, so tweens with the same start keep the order
  // in which they were added.
  const auto later = std::find_if(tweens_.begin(), tweens_.end(),
                                  [&](const Tween& tween) { return tween.span.start > span.start; });
  tweens_.insert(later, {span, std::move(apply)});
  return lasting(span.end);
}

Clip& Clip::addCue(Cue cue) {
  // Playback stops at the clip's length, so without this a cue later than the last tween would not
  // be reached.
  lasting(cue.time);
  const auto later =
      std::find_if(cues_.begin(), cues_.end(), [&](const Cue& c) { return c.time > cue.time; });
  cues_.insert(later, std::move(cue));
  return *this;
}

Clip& Clip::tween(float from, float to, Span span, std::function<void(float)> set) {
  return addTween(span, [from, to, set = std::move(set)](float t) { set(blend(from, to, t)); });
}

Clip& Clip::keys(const std::vector<Keyframe>& keyframes, const std::function<void(float)>& set) {
  for (std::size_t i = 1; i < keyframes.size(); ++i) {
    const Keyframe& from = keyframes[i - 1];
    const Keyframe& to = keyframes[i];
    // Each pair of neighbours makes one tween, eased as its second keyframe says: three keyframes
    // give two tweens, and fewer than two give none.
    tween(from.value, to.value, {from.time, to.time, to.ease}, set);
  }
  return *this;
}

Clip& Clip::fade(GameObject& target, float from, float to, Span span) {
  return addTween(span, [object = Handle(target), from, to](float t) {
    // The clamp holds alpha within 0 to 1 even if the eased t goes outside that range.
    object->alpha = std::clamp(blend(from, to, t), 0.f, 1.f);
  });
}

Clip& Clip::scale(GameObject& target, float from, float to, Span span) {
  return addTween(span,
                  [object = Handle(target), from, to](float t) { object->scale = Vec3(blend(from, to, t)); });
}

Clip& Clip::stretch(GameObject& target, Vec2 from, Vec2 to, Span span) {
  return addTween(span, [object = Handle(target), from, to](float t) {
    // Only x and y are blended; z is read back at each step, so changes made to it elsewhere
    // survive.
    object->scale = {blend(from, to, t), object->scale.z};
  });
}

Clip& Clip::move(GameObject& target, Vec2 from, Vec2 to, Span span) {
  return addTween(span, [object = Handle(target), from, to](float t) {
    object->position = {blend(from, to, t), object->position.z};
  });
}

Clip& Clip::turn(GameObject& target, float from, float to, Span span) {
  return addTween(span,
                  [object = Handle(target), from, to](float t) { object->rotation.z = blend(from, to, t); });
}

Clip& Clip::show(GameObject& target, float time) {
  return set(time, [object = Handle(target)] { object->setActive(true); });
}

Clip& Clip::hide(GameObject& target, float time) {
  return set(time, [object = Handle(target)] { object->setActive(false); });
}

Clip& Clip::set(float time, std::function<void()> change) {
  // The true marks a switch, which still runs when the clip is cut short. Lasting changes belong
  // here, whereas the handlers of call are dropped.
  return addCue({time, true, [change = std::move(change)](Component&) { change(); }});
}

Clip& Clip::call(float time, std::function<void()> handler) {
  return addCue({time, false, [handler = std::move(handler)](Component&) { handler(); }});
}

Clip& Clip::sound(std::string name, float time) {
  return addCue({time, false, [name = std::move(name)](Component& animator) {
                   animator.platform().audio.playEffect(name);
                 }});
}

Clip& Clip::lasting(float seconds) {
  // The length only grows: on a clip of 1 second, 2 holds the last pose for another second and 0.5
  // changes nothing.
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::loop() {
  loops_ = true;
  return *this;
}

Clip& Clip::blockingTaps() {
  blocksTaps_ = true;
  return *this;
}

}  // namespace quill
