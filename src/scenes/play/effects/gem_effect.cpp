/*
 * Supplies the parts from which gem effects are built, and the wait for the gem id that they
 * depend on. gemEffect makes an object that holds a painter; takeAfter stores the id and runs that
 * painter, which adds flares, particles and areas as children. A painter may instead call
 * addVariants, which puts off the painting once more until a trigger picks a variant. Distances
 * are in the units of the effect and grow with the gem, while the helpers for sparks, streaks and
 * splinters use worldUnit to keep the bits themselves at one size.
 */
#include "scenes/play/effects/gem_effect.h"

#include <algorithm>

#include "messages/gem_effect_recieve_message.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "play/pools/timers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/gem_looks.h"
#include "scenes/play/field_orders.h"

namespace quill {
namespace {

/// Any longer, and the gems that fall into the hole are struck too: every explosion would take the whole
/// field.
constexpr float kAreaSeconds = 0.08f;
/// With this drag a particle flies a fifth of its first speed.
constexpr float kDrag = 5;

/// Knows the gem that has made its effect.
class GemOrigin : public Component, public GemEffectRecieveMessage {
 public:
  explicit GemOrigin(Painter paint) : paint_(std::move(paint)) {}

  int gemId = 0;

  // The id is stored before painting, because variants read it back from here. Each call paints
  // anew and adds further children, so one effect should hear this once.
  void takeAfter(int id) override {
    gemId = id;
    paint_(object(), id);
  }

 private:
  Painter paint_;
};

}  // namespace

// deviousChange and sevenColoursWind space their flares by the size of this list, so another
// colour would close up the angles by itself.
std::vector<Colour> rainbow() {
  return {rgb(0xff4d5e), rgb(0xff9d3c), rgb(0xffe74a), rgb(0x4dff8a),
          rgb(0x45dcff), rgb(0x5d7bff), rgb(0xcf62ff)};
}

// Dividing by the strongest channel keeps the hue and lifts that channel to 1: a tint of (0.4,
// 0.2, 0.1) becomes (1, 0.5, 0.25). The id must have a look, and its tint at least one channel
// above zero.
Colour lightOfGem(int gemId) {
  const Colour tint = kit::gemLook(gemId)->tint;
  return {Vec3(tint) / std::max({tint.r, tint.g, tint.b}), 1};
}

Template gemEffect(std::string name, float seconds, Painter paint) {
  return kit::effect(std::move(name), seconds, [paint = std::move(paint)](GameObject& effect) {
    effect.order = field_order::kEffect;
    // Each object gets its own copy of the painter, since the template keeps the captured one for
    // the next object.
    effect.add<GemOrigin>(paint);
  });
}

void addVariants(GameObject& effect, GameObject& stage, const std::vector<EffectVariant>& variants) {
  auto& animator = effect.add<Animator>();
  // This state has no clip, so it paints nothing.
  animator.state("waiting");
  for (const EffectVariant& variant : variants) {
    // The painter is copied, so the list of variants may go once this returns. `effect` and
    // `stage` are held by reference and must live as long as the animator.
    const auto paint = [&effect, &stage, paint = variant.paint] {
      // The id is looked up when the trigger fires, so `effect` must come from gemEffect, which
      // adds the GemOrigin.
      paint(stage, effect.get<GemOrigin>().gemId);
    };
    animator.state(variant.trigger, Clip().call(0, paint)).on(variant.trigger);
  }
}

// An effect scaled to 2 gives 0.5, so a size of 0.3 * unit is 0.15 inside the effect and 0.3 in
// the world. The scale is read at the call, so it must be set beforehand, and x stands for both
// axes.
float worldUnit(const GameObject& effect) { return 1 / effect.worldScale().x; }

void addParticles(GameObject& effect, ParticleLook look) {
  effect.addChild("particles").add<ParticleSystem>(std::move(look));
}

// The speed is the wanted distance times kDrag, so the drag cancels out: a reach of 0.4 gives
// speeds of 0.7 to 2.3 and flights of about 0.14 to 0.46.
void addSparks(GameObject& effect, Scatter scatter, std::vector<Colour> colours) {
  const auto reach = scatter.reach;
  const auto count = scatter.count;
  const float unit = worldUnit(effect);
  addParticles(effect, {.sprite = "fx/spark",
                        .colours = std::move(colours),
                        .burst = count,
                        .speed = {0.35f * reach * kDrag, 1.15f * reach * kDrag},
                        .drag = kDrag,
                        .gravity = {0, -2.5f * unit},
                        .life = {0.5f, 1.05f},
                        .size = {0.3f * unit, 0.68f * unit},
                        .endSize = 0.3f,
                        .fadeOut = 0.3f,
                        .spin = {-150, 150}});
}

// Streaks use the same distance rule as sparks, but have no gravity and live about half as long,
// so they read as straight rays.
void addStreaks(GameObject& effect, Scatter scatter, std::vector<Colour> colours) {
  const auto reach = scatter.reach;
  const auto count = scatter.count;
  const float unit = worldUnit(effect);
  addParticles(effect, {.sprite = "fx/streak",
                        .colours = std::move(colours),
                        .burst = count,
                        .radius = 0.2f * reach,
                        .speed = {0.6f * reach * kDrag, 1.4f * reach * kDrag},
                        .drag = kDrag,
                        .life = {0.3f, 0.55f},
                        .size = {0.09f * unit, 0.16f * unit},
                        .endSize = 0.4f,
                        .streak = 7});
}

// The drag here is 2.5 and not kDrag, so the speeds hold the distance directly: 1.5 / 2.5 to 3.6 /
// 2.5, or about 0.6 to 1.44 times the reach. A change of drag needs new speeds to keep that. The
// three shades run from the colour itself to 70% white.
void addSplinters(GameObject& effect, Scatter scatter, Colour colour) {
  const auto reach = scatter.reach;
  const auto count = scatter.count;
  const float unit = worldUnit(effect);
  addParticles(effect, {.sprite = "fx/shard",
                        .blend = Blend::kNormal,
                        .colours = {colour, glm::mix(colour, kWhite, 0.35f), glm::mix(colour, kWhite, 0.7f)},
                        .burst = count,
                        .radius = {0, 0.2f * reach},
                        .speed = {1.5f * reach, 3.6f * reach},
                        .drag = 2.5f,
                        .gravity = {0, -6 * unit},
                        .life = {0.5f, 0.9f},
                        .size = {0.2f * unit, 0.42f * unit},
                        .endSize = 0.6f,
                        .fadeOut = 0.35f,
                        .angle = {0, 360},
                        .spin = {-500, 500}});
}

// Flare sizes are heights, not radii, so the ring that ends 2.2 * reach high spreads about 1.1 *
// reach from the middle. The white core shrinks while the glow and the ring grow.
void addBlast(GameObject& effect, float reach, Colour colour) {
  addFlares(
      effect,
      {{.sprite = "fx/glow", .colour = colour, .from = 1.7f * reach, .to = 2.4f * reach, .life = 0.35f},
       {.sprite = "fx/glow", .from = 1.2f * reach, .to = 0.6f * reach, .life = 0.2f},
       {.sprite = "fx/ring", .colour = colour, .from = 0.6f * reach, .to = 2.2f * reach, .life = 0.45f}});
}

// The area does nothing by itself; the caller adds the script to the returned child, which belongs
// to `effect`.
GameObject& addArea(GameObject& effect, float radius) {
  GameObject& area = effect.addChild("area");
  area.add<Collider>({.role = ColliderRole::kTrigger, .radius = radius});
  area.add<falseTimer>(kAreaSeconds);
  return area;
}

void playSound(const GameObject& effect, const std::string& name) {
  effect.scene().engine().platform().audio.playEffect(name);
}

}  // namespace quill
