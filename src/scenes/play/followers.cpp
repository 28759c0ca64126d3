/*
 * Attaches small components that call a given function in each frame and act on the result: run it
 * for its effect, fade an object, or fire a clip. The functions are kept as long as the component,
 * so what they capture by reference must live as long.
 */
#include "scenes/play/followers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/animation/animator.h"

namespace quill {
namespace {

class Follower : public Component {
 public:
  explicit Follower(std::function<void()> follow) : follow_(std::move(follow)) {}

 private:
  void onAnimate() override { follow_(); }

  std::function<void()> follow_;
};

class Fader : public Component {
 public:
  // `seconds` must be above zero. It is the time for a whole fade; one that turns back half-way
  // takes half of it.
  Fader(float seconds, std::function<bool()> wanted)
      : step_(kFrameTime / seconds), wanted_(std::move(wanted)) {}

 private:
  void onEnable() override { object().alpha = 0; }
  void onAnimate() override {
    object().alpha = std::clamp(object().alpha + (wanted_() ? step_ : -step_), 0.f, 1.f);
  }

  float step_;
  std::function<bool()> wanted_;
};

class RiseWatcher : public Component {
 public:
  explicit RiseWatcher(std::function<float()> value) : value_(std::move(value)) {}

 private:
  // No value exceeds this, so the first frame after enabling does not count as a rise.
  void onEnable() override { last_ = std::numeric_limits<float>::max(); }
  void onAnimate() override {
    const float now = value_();
    // The last value is replaced on a fall too, so a climb from 5 to 6 counts even after an
    // earlier 9.
    if (now > std::exchange(last_, now)) object().get<Animator>().setTrigger("rise");
  }

  std::function<float()> value_;
  float last_ = 0;
};

}  // namespace

void fadeWith(GameObject& object, float seconds, std::function<bool()> wanted) {
  object.add<Fader>(seconds, std::move(wanted));
}

// The view needs a parent, where the switch becomes its sibling. The view fades in while the
// returned object is active, and starts out hidden because that is inactive.
GameObject& switchFor(GameObject& view, float seconds) {
  GameObject& lever = view.parent()->addChild(view.name + "Switch");
  lever.setActive(false);
  fadeWith(view, seconds, [&lever] { return lever.activeSelf(); });
  return lever;
}

void playOnRise(GameObject& object, Clip clip, std::function<float()> value) {
  object.add<RiseWatcher>(std::move(value));
  auto& animator = object.add<Animator>();
  animator.state("rest");
  animator.state("rise", std::move(clip)).on("rise");
}

void everyFrame(GameObject& object, std::function<void()> follow) { object.add<Follower>(std::move(follow)); }

}  // namespace quill
