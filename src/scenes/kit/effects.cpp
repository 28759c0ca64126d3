/*
 * Builds short bursts of light and lasting sparkle from pictures, clips and particle systems.
 * Flash and shockRing add a light and play a clip on it when it is enabled, sparks and glitter
 * configure a particle system, and firework layers the three bursts. The effect function wraps any
 * such builder in a template that also cleans up after itself.
 */
#include "scenes/kit/effects.h"

#include "play/pools/timers.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {

// The returned lambda owns its copies of seconds and build, so the template can be used for many
// objects long after this call.
Template effect(std::string name, float seconds, std::function<void(GameObject&)> build) {
  return {std::move(name), [seconds, build = std::move(build)](GameObject& object) {
            object.add<destory_timer>(seconds);
            // Covers the case that the timer does not: an object switched off early is destroyed
            // there and then, and cannot play on when its screen opens again.
            removeWhenOff(object);
            build(object);
          }};
}

void flash(GameObject& parent, const Flare& flare) {
  const float delay = flare.delay;
  GameObject& glow = light(parent, "fx/glow", {0, 0}, Vec2(flare.radius * 2), flare.colour).object();
  // Radius is half of the picture's width at scale 1, so the glow ends a fifth beyond it: 120 for
  // a radius of 100. A delay of 0.2 makes the clip end at 0.65.
  playOnEnable(glow, Clip()
                         .fade(glow, 0, 1, {delay, delay + 0.45f, Ease::kPulse})
                         .scale(glow, 0.6f, 1.2f, {delay, delay + 0.45f}));
}

void shockRing(GameObject& parent, const Flare& flare) {
  const float delay = flare.delay;
  GameObject& ring = light(parent, "fx/ring", {0, 0}, Vec2(flare.radius * 2), flare.colour).object();
  // The fade starts 0.1 after the growth but ends with it, so the ring is gone just as it reaches
  // its full radius.
  playOnEnable(ring, Clip()
                         .scale(ring, 0, 1, {delay, delay + 0.55f})
                         .fade(ring, 1, 0, {delay + 0.1f, delay + 0.55f, Ease::kInOut}));
}

ParticleSystem& sparks(GameObject& parent, const Sparks& sparks) {
  const auto radius = sparks.radius;
  const auto colour = sparks.colour;
  const auto count = sparks.count;
  // Speed, gravity and size are multiples of the radius, which keeps the burst's proportions in
  // any units. The colour is listed twice to leave kIvory one entry in three.
  return parent.addChild("sparks").add<ParticleSystem>({.sprite = "fx/spark",
                                                        .colours = {colour, colour, kIvory},
                                                        .burst = count,
                                                        .speed = {radius * 1.5f, radius * 5},
                                                        .drag = 4.5f,
                                                        .gravity = {0, -radius},
                                                        .life = {0.45f, 0.9f},
                                                        .size = {radius * 0.2f, radius * 0.45f},
                                                        .endSize = 0.2f,
                                                        .spin = {-120, 120}});
}

void firework(GameObject& parent, float radius, Colour colour) {
  flash(parent, {.radius = radius * 1.1f, .colour = colour});
  shockRing(parent, {.radius = radius, .colour = colour});
  sparks(parent, {.radius = radius, .colour = colour, .count = 22});
}

ParticleSystem& glitter(GameObject& parent, Vec2 at, const Glitter& glitter) {
  return parent.addChild("glitter", at)
      .add<ParticleSystem>({.sprite = "fx/spark",
                            .colours = {kIvory, kPaleGold, kIce},
                            .rate = glitter.perSecond,
                            .area = glitter.area,
                            .life = {0.6f, 1.2f},
                            .size = {glitter.starSize * 0.5f, glitter.starSize},
                            .fadeIn = 0.4f,
                            .fadeOut = 0.6f,
                            .spin = {-30, 30}});
}

GameObject& rays(GameObject& parent, Vec2 at, float radius, Colour colour) {
  GameObject& holder = parent.addChild("rays", at);
  // The spin goes on the child, which leaves the returned holder's own rotation, place and scale
  // to the caller.
  spin(light(holder, "fx/rays", {0, 0}, Vec2(radius * 2), colour).object(), 30);
  return holder;
}

}  // namespace quill::kit
