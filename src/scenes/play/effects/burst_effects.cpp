/*
 * Paints the short bursts left where gems merge, grow, transform or shatter. The two merge effects
 * are pool members: they are painted in full while they are built, then switched off, so one
 * object can be shown again and again. The other four go through gemEffect and stay empty until
 * they are told which gem made them, because their look may depend on its id and scale. Both kinds
 * are put together from the flare and particle helpers of gem_effect.h.
 */
#include "play/pools/timers.h"
#include "scenes/kit/palette.h"
#include "scenes/play/effects/effects.h"
#include "scenes/play/effects/gem_effect.h"
#include "scenes/play/field_orders.h"

namespace quill {
namespace {

using kit::kGold;
using kit::kIce;
using kit::kIvory;
using kit::kPaleGold;

// Painting happens here and not at each use, so `paint` gets no gem id and must not depend on one.
// Switching off comes last: Flares sets its age back to zero when it is enabled, so each later
// activation replays the picture without adding children.
Template poolMember(std::string name, float seconds, void (*paint)(GameObject&)) {
  return {std::move(name), [seconds, paint](GameObject& effect) {
            effect.order = field_order::kEffect;
            effect.add<falseTimer>(seconds);
            paint(effect);
            effect.setActive(false);
          }};
}

// With drag 4 a spark coasts about a quarter of its first speed, so 0.6 to 1.6 carries it 0.15 to
// 0.4 units beyond its starting place. The longest spark life, 0.45, equals the seconds given to
// the pool member; raise both together.
void paintMerge(GameObject& effect) {
  addFlares(
      effect,
      {{.sprite = "fx/ring", .colour = withAlpha(kPaleGold, 0.8f), .from = 0.4f, .to = 0.8f, .life = 0.3f}});
  addParticles(effect, {.sprite = "fx/spark",
                        .colours = {kIvory, kGold},
                        .burst = 7,
                        .radius = 0.12f,
                        .speed = {0.6f, 1.6f},
                        .drag = 4,
                        .life = {0.25f, 0.45f},
                        .size = {0.1f, 0.2f},
                        .endSize = 0.3f});
}

// More than twice the sparks of the small merge, but smaller and slower, and begun on a wider
// circle. Their longest life of 0.55 again matches the seconds in bigMergeEffect.
void paintBigMerge(GameObject& effect) {
  addFlares(effect, {{.sprite = "fx/ring", .colour = kIce, .from = 0.4f, .to = 0.85f, .life = 0.35f}});
  addParticles(effect, {.sprite = "fx/spark",
                        .colours = rainbow(),
                        .burst = 18,
                        .radius = 0.22f,
                        .speed = {0.4f, 1.2f},
                        .drag = 4,
                        .life = {0.3f, 0.55f},
                        .size = {0.05f, 0.11f},
                        .endSize = 0.3f});
}

}  // namespace

Template mergeEffect() { return poolMember("combineEff", 0.45f, paintMerge); }

Template bigMergeEffect() { return poolMember("zoneCombineEff", 0.55f, paintBigMerge); }

Template twinkleEffect() {
  return gemEffect("tincleEff", 1, [](GameObject& effect, int /*gemId*/) {
    addSparks(effect, {.reach = 0.4f, .count = 6}, {kIvory, kPaleGold});
  });
}

Template transformEffect() {
  return gemEffect("returnEff", 1.1f, [](GameObject& effect, int /*gemId*/) {
    // The spark flare names no colour and so stays white, while the ring is tinted. Both live 0.4
    // seconds; the sparks below last longer and fill the rest of the 1.1 seconds.
    addFlares(effect, {{.sprite = "fx/spark", .from = 1, .to = 2.2f, .life = 0.4f, .turn = 45},
                       {.sprite = "fx/ring", .colour = kIce, .from = 0.6f, .to = 1.5f, .life = 0.4f}});
    addSparks(effect, {.reach = 0.7f, .count = 12}, rainbow());
  });
}

Template deathRingEffect() {
  // The scale is read when the gem id arrives, so whoever makes the effect must set the scale
  // before that. A scale of 1.79 gives a ring and 6 splinters; 1.8 gives the blast and 62
  // particles.
  return gemEffect("deathRingEff", 1.1f, [](GameObject& effect, int gemId) {
    const Colour light = lightOfGem(gemId);
    // Explosions burst small gems by the dozen, so those only shatter.
    if (effect.scale.x < 1.8f) {
      addFlares(effect, {{.sprite = "fx/ring", .colour = light, .from = 0.45f, .to = 0.75f, .life = 0.25f}});
      addSplinters(effect, {.reach = 0.55f, .count = 6}, light);
      return;
    }
    addBlast(effect, 0.55f, light);
    addSplinters(effect, {.reach = 0.7f, .count = 18}, light);
    addSparks(effect, {.reach = 0.85f, .count = 22}, {light, kIvory});
    addStreaks(effect, {.reach = 0.9f, .count = 22}, {light, kIvory});
  });
}

Template fragmentsEffect() {
  return gemEffect("hahenEff", 1.1f, [](GameObject& effect, int /*gemId*/) {
    addBlast(effect, 0.7f, kGold);
    // Rubble is solid, so it blends normally where flares add light. Its sizes and gravity are not
    // divided by worldUnit, so they grow with the scale of the effect, unlike those of the sparks
    // below.
    addParticles(effect, {.sprite = "fx/rubble",
                          .blend = Blend::kNormal,
                          .burst = 14,
                          .radius = {0.05f, 0.25f},
                          .speed = {1.5f, 4},
                          .drag = 1.5f,
                          .gravity = {0, -9},
                          .life = {0.6f, 1},
                          .size = {0.12f, 0.3f},
                          .fadeOut = 0.3f,
                          .angle = {0, 360},
                          .spin = {-400, 400}});
    addSparks(effect, {.reach = 0.9f, .count = 12}, {kGold, kIvory});
  });
}

}  // namespace quill
