#include "scenes/how_to/demo.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

/// How long the last picture stays, and how long it takes to fade.
constexpr float kLinger = 1.4f;
constexpr float kFade = 0.25f;
/// From the fingertip to where the hand comes from and goes to.
constexpr Vec2 kHandAway{70, -110};

/// Each take is built anew, so that no script has to undo what it has done.
class Replay : public Component {
 public:
  explicit Replay(Template take) : take_(std::move(take)) {}

 private:
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    if (!running_) running_ = object().instantiate(take_);
  }

  Template take_;
  Handle<GameObject> running_;
};

}  // namespace

Template Demo::looping(std::string name, void (*write)(Demo&)) {
  const Template take{"take", [write](GameObject& object) {
                        Demo demo(object);
                        write(demo);
                        demo.wait(kLinger);
                        demo.clip.fade(object, 0, 1, {0, kFade}).fade(object, 1, 0, demo.lasting(kFade));
                        demo.clip.call(demo.now + kFade, [&object] { object.destroy(); });
                        playOnEnable(object, std::move(demo.clip));
                      }};
  return {std::move(name), [take](GameObject& page) { page.add<Replay>(take); }};
}

Demo::Demo(GameObject& take)
    : stage(take),
      hand_(take.addChild("hand")),
      handImage_(kit::picture(hand_, "hud/hand00", {22, -70}, {145, 194})) {
  hand_.order = kHandOrder;
  hand_.alpha = 0;
}

void Demo::press(Vec2 at) {
  clip.fade(hand_, 0, 1, lasting(0.2f)).move(hand_, at + kHandAway, at, lasting(0.35f));
  wait(kReachTime);
  pose("hud/hand01");
  finger_ = at;
}

void Demo::dragTo(Vec2 at, float seconds) {
  clip.move(hand_, finger_, at, lasting(seconds, Ease::kLinear));
  wait(seconds);
  finger_ = at;
}

void Demo::lift() {
  wait(0.2f);
  pose("hud/hand00");
  clip.fade(hand_, 1, 0, lasting(0.3f, Ease::kIn)).move(hand_, finger_, finger_ + kHandAway, lasting(0.3f));
}

void Demo::tap(GameObject& button) {
  press(button.position);
  clip.scale(button, button.scale.x, button.scale.x * 0.9f, lasting(0.35f, Ease::kPulse));
  kit::shockRing(effect(button.position), {.radius = 130, .colour = kit::kPaleGold});
  lift();
}

void Demo::appear(GameObject& object) { kit::popIn(clip, object, now); }

void Demo::vanish(GameObject& object) { clip.fade(object, 1, 0, lasting(0.12f)); }

void Demo::bump(GameObject& object) { clip.scale(object, 1, 1.25f, lasting(0.3f, Ease::kPulse)); }

void Demo::firework(Vec2 at, float radius, Colour colour) { kit::firework(effect(at), radius, colour); }

void Demo::count(scoreScript& number, Count count) {
  const auto from = count.from;
  const auto to = count.to;
  const auto seconds = count.seconds;
  const auto show = [&number](float value) { number.ScoreCalc(value); };
  // A number display goes to 0 when it is switched on, so the first value is shown in every frame until then.
  if (counted_ != &number) clip.tween(from, from, {0, now}, show);
  counted_ = &number;
  clip.tween(from, to, lasting(seconds), show);
}

GameObject& Demo::effect(Vec2 at) {
  GameObject& object = stage.addChild("effect", at);
  object.order = kEffectOrder;
  object.setActive(false);
  clip.show(object, now);
  return object;
}

void Demo::pose(const char* sprite) {
  clip.set(now, [&image = handImage_, sprite] { image.sprite = sprite; });
}

}  // namespace quill
