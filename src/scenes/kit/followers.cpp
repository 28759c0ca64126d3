/*
 * Components that poll a callback late in the frame and turn its answer into alpha, an animation
 * trigger or any other change, so that the rules need not know about the looks. Fader serves both
 * fades and differs only in its first step, while GoneWhenOff reacts to being disabled. The
 * callbacks are kept as long as the component, so whatever they capture must live as long too.
 */
#include "scenes/kit/followers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/animation/animator.h"

namespace quill::kit {
namespace {

class GoneWhenOff : public Component {
 private:
  void onDisable() override { object().destroy(); }
};

class Follower : public Component {
 public:
  explicit Follower(std::function<void()> follow) : follow_(std::move(follow)) {}

 private:
  void onAnimate() override { follow_(); }

  std::function<void()> follow_;
};

class Fader : public Component {
 public:
  /// The steps are in alpha: that of each frame, and that of the first, which starts from 0.
  Fader(float step, float firstStep, std::function<bool()> wanted)
      : step_(step), firstStep_(firstStep), wanted_(std::move(wanted)) {}

 private:
  void onEnable() override {
    object().alpha = 0;
    nextStep_ = firstStep_;
  }
  void onAnimate() override {
    // Uses the first step once after each enable, then the regular one. With a first step of 1 the
    // alpha lands on 0 or 1 at once; after that, steps of 0.12 need nine frames for a full fade.
    const float step = std::exchange(nextStep_, step_);
    object().alpha = std::clamp(object().alpha + (wanted_() ? step : -step), 0.f, 1.f);
  }

  float step_;
  float firstStep_;
  float nextStep_ = 0;
  std::function<bool()> wanted_;
};

class RiseWatcher : public Component {
 public:
  explicit RiseWatcher(std::function<float()> value) : value_(std::move(value)) {}

 private:
  // No reading can exceed this, so the first one after enabling only sets the baseline. Readings
  // of 3, 5, 5, 2, 4 then trigger at 5 and at 4.
  void onEnable() override { last_ = std::numeric_limits<float>::max(); }
  void onAnimate() override {
    const float now = value_();
    if (now > std::exchange(last_, now)) object().get<Animator>().setTrigger("rise");
  }

  std::function<float()> value_;
  float last_ = 0;
};

}  // namespace

void fadeWith(GameObject& object, float seconds, std::function<bool()> wanted) {
  object.add<Fader>(kFrameTime / seconds, kFrameTime / seconds, std::move(wanted));
}

void showWhile(GameObject& object, std::function<bool()> wanted) {
  constexpr float kStep = 0.12f;
  object.add<Fader>(kStep, 1.f, std::move(wanted));
}

GameObject& switchFor(GameObject& view, float seconds) {
  // A sibling, because a view that was switched off itself could not go on animating its fade out.
  // The view therefore needs a parent.
  GameObject& lever = view.parent()->addChild(view.name + "Switch");
  lever.setActive(false);
  // The capture refers to the lever object itself and not to a local, so it stays valid after the
  // return but requires the lever to outlive the view's updates.
  fadeWith(view, seconds, [&lever] { return lever.activeSelf(); });
  return lever;
}

void playOnRise(GameObject& object, Clip clip, std::function<float()> value) {
  // The watcher looks up the Animator only when the value rises, so it may be added first.
  object.add<RiseWatcher>(std::move(value));
  auto& animator = object.add<Animator>();
  animator.state("rest");
  animator.state("rise", std::move(clip)).on("rise");
}

void removeWhenOff(GameObject& object) { object.add<GoneWhenOff>(); }

void everyFrame(GameObject& object, std::function<void()> follow) { object.add<Follower>(std::move(follow)); }

}  // namespace quill::kit
