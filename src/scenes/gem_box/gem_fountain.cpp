/*
 * Makes two sprays of little gems, a small and a large one, as templates for gemsUpScript to
 * throw. Each gem gets a random size, look and direction and follows a computed arc.
 */
#include "scenes/gem_box/gem_fountain.h"

#include "data/gem_ids.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr float kFlightTime = 1.7f;
constexpr float kGravity = 2400;

struct Spray {
  int count;
  /// Seconds over which they are thrown.
  float duration;
  /// The fastest throw, in canvas units a second.
  float speed;
};

Template fountain(std::string name, Spray spray) {
  // Copied out because the lambda's own parameter is also called spray and hides the struct.
  const auto count = spray.count;
  const auto duration = spray.duration;
  const auto speed = spray.speed;
  return kit::effect(std::move(name), duration + kFlightTime, [=](GameObject& spray) {
    Random& chance = spray.scene().engine().effectsRandom();
    Clip clip;
    for (int i = 0; i < count; ++i) {
      GameObject& gem = spray.addChild("gem");
      GemView& view = kit::gem(gem, {0, 0}, chance.within(24, 44), chance.between(0, kNormalSlotCount - 1));
      view.flash = 0.2f;
      const float side = chance.within(-1, 1);
      const Vec2 velocity = Vec2(0.26f * side, chance.within(0.65f, 1)) * speed;
      // Spreads the throws evenly: with 12 gems in 0.2 s, the seventh leaves at 0.1 s.
      const float start = duration * float(i) / float(count);
      const float end = start + kFlightTime;
      clip.fade(gem, 0, 1, {start, start + 0.1f})
          .fade(gem, 1, 0, {end - 0.4f, end})
          .turn(gem, 0, -500 * side, {start, end, Ease::kLinear})
          .tween(0, kFlightTime, {start, end, Ease::kLinear}, [&gem, side, velocity](float t) {
            // Plain ballistics: y = v * t - 1200 * t * t. A throw at 1700 peaks near 602 after
            // 0.71 s and is about 578 below its start at 1.7 s, when it has faded out.
            gem.position = {Vec2(160 * side, -kGravity / 2 * t * t) + velocity * t, 0};
          });
    }
    playOnEnable(spray, std::move(clip));
  });
}

}  // namespace

gemsUpScript& addGemFountain(GameObject& parent) {
  return parent.addChild("fountain")
      .add<gemsUpScript>({.gemsUp1 = fountain("gemsUp1", {.count = 12, .duration = 0.2f, .speed = 1700}),
                          .gemsUp4 = fountain("gemsUp4", {.count = 48, .duration = 1.1f, .speed = 2200})});
}

}  // namespace quill
