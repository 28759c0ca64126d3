#pragma once

#include "numbers/score_script.h"
#include "platform/animation/clip.h"
#include "platform/graphics/image.h"
#include "scenes/kit/palette.h"

namespace quill {

/// The script of one how-to picture: a silent little film with a hand in it. Each call adds what happens at
/// `now`, and those that the story has to wait for move `now` on.
///
///     demo.tap(button);
///     demo.firework(button.position, 200);
///     demo.appear(prize);
class Demo {
 public:
  static constexpr int kEffectOrder = 2;
  static constexpr int kHandOrder = 4;
  /// How long the hand takes to come down.
  static constexpr float kReachTime = 0.4f;

  /// A picture that plays what `write` scripts, from the start again whenever it is over.
  static Template looping(std::string name, void (*write)(Demo&));

  GameObject& stage;
  Clip clip;
  float now = 0.4f;

  void wait(float seconds) { now += seconds; }
  /// From `now` on.
  Span lasting(float seconds, Ease ease = Ease::kOut) const { return {now, now + seconds, ease}; }

  /// The hand. These take their time.
  void press(Vec2 at);
  void dragTo(Vec2 at, float seconds);
  void lift();
  /// Presses `button`, a child of the stage, and lets go.
  void tap(GameObject& button);

  /// These take none.
  void appear(GameObject& object);
  void vanish(GameObject& object);
  void bump(GameObject& object);
  void firework(Vec2 at, float radius, Colour colour = kit::kGold);
  struct Count {
    float from;
    float to;
    float seconds;
  };
  void count(scoreScript& number, Count count);
  /// An object for an effect, which is switched on at `now`.
  GameObject& effect(Vec2 at);

 private:
  explicit Demo(GameObject& take);

  void pose(const char* sprite);

  GameObject& hand_;
  Image& handImage_;
  Vec2 finger_{0, 0};
  const scoreScript* counted_ = nullptr;
};

}  // namespace quill
