/*
 * Paints the bursts and skills of zone gems, the start of zone mode and the wave of stars that
 * goes with it. zoneEffect waits for a gem id and then for a trigger, like skillEffect, but its
 * variants paint directly under the effect. Trigger "2" branches once more, by the skill that the
 * gem's facts name. Of these painters only supernova opens an area that acts on gems; the others
 * are light and sound. zoneWaveEffect stands apart: it needs no gem and is painted as it is built.
 */
#include "data/gem_ids.h"
#include "play/gem/contacts.h"
#include "scenes/kit/effects.h"
#include "scenes/play/effects/effects.h"
#include "scenes/play/effects/gem_effect.h"
#include "scenes/play/field_orders.h"

namespace quill {
namespace {

using kit::kGold;
using kit::kIce;
using kit::kIvory;
using kit::kPaleGold;
using kit::kViolet;

// Splinters keep the light of the gem, while the streaks take all the rainbow colours to mark a
// zone gem.
void smallBurst(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  addBlast(effect, 1.1f, light);
  addSplinters(effect, {.reach = 1.1f, .count = 10}, light);
  addStreaks(effect, {.reach = 1.3f, .count = 16}, rainbow());
  addSparks(effect, {.reach = 1.2f, .count = 12}, {light, kIvory});
}

// The same pattern as the small burst with a wider reach, plus a starburst that turns as it opens.
void mediumBurst(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  addBlast(effect, 1.5f, light);
  addFlares(
      effect,
      {{.sprite = "fx/starburst", .colour = kPaleGold, .from = 2.2f, .to = 4.2f, .life = 0.5f, .turn = 25}});
  addSplinters(effect, {.reach = 1.6f, .count = 16}, light);
  addStreaks(effect, {.reach = 2, .count = 28}, rainbow());
  addSparks(effect, {.reach = 1.9f, .count = 28}, rainbow());
}

/// Rubble is drawn together in a closing seal, and a raw stone is born of it.
void reincarnation(GameObject& effect) {
  // The flare starts larger than it ends, so the seal closes from 4.6 to 1.6 while it turns.
  addFlares(effect, {{.sprite = "fx/sigil",
                      .colour = kGold,
                      .from = 4.6f,
                      .to = 1.6f,
                      .life = 1,
                      .turn = 140,
                      .fadeOut = 0.4f,
                      .ease = Ease::kInOut}});
  // Negative speeds pull the rubble inwards from a ring. With no drag it covers 3.3 * 0.42 to 3.9
  // * 0.42, about 1.39 to 1.64, against starting radii of 1.5 to 1.8, so it vanishes near the
  // middle. Radius, speed and life have to be changed together, or the rubble stops short or flies
  // out at the far side.
  addParticles(effect, {.sprite = "fx/rubble",
                        .blend = Blend::kNormal,
                        .burst = 20,
                        .radius = {1.5f, 1.8f},
                        .speed = {-3.9f, -3.3f},
                        .life = 0.42f,
                        .size = {0.14f, 0.28f},
                        .fadeIn = 0.3f,
                        .fadeOut = 0.1f,
                        .angle = {0, 360},
                        .spin = {-300, 300}});
  addSparks(effect, {.reach = 2.2f, .count = 36}, {kGold, kIvory});
  playSound(effect, "skillStone");
}

/// White light fans out into its colours.
void deviousChange(GameObject& effect) {
  std::vector<Flare> fan;
  fan.reserve(rainbow().size());
  for (const Colour& colour : rainbow()) {
    // The pillars start upright on top of each other, and because flares add their light the seven
    // colours merge there. They part by turning different amounts, from about 25.7 degrees for the
    // first to 180 for the last. Counting from 1 gives every pillar some turn, and half a circle
    // is enough because a pillar reaches out to both sides of its middle.
    fan.push_back({.sprite = "fx/pillar",
                   .colour = colour,
                   .from = 4,
                   .to = 9,
                   .life = 1.1f,
                   .aspect = 0.08f,
                   .turn = 180.f * float(fan.size() + 1) / float(rainbow().size()),
                   .fadeOut = 0.55f});
  }
  addFlares(effect, std::move(fan));
  addSparks(effect, {.reach = 2.2f, .count = 36}, rainbow());
  playSound(effect, "skillDiamond");
}

/// A clock whose hands run backwards.
void timeDistortion(GameObject& effect) {
  const Flare face{.sprite = "fx/clock_face",
                   .colour = rgb(0xff9a8a),
                   .from = 2.4f,
                   .to = 4.2f,
                   .life = 1.2f,
                   .fadeOut = 0.45f};
  // Both hands are copied from the face, so they share its growth, life and fading and stay in
  // proportion to it.
  Flare minutes = face;
  minutes.sprite = "fx/clock_hand";
  minutes.colour = kIvory;
  minutes.aspect = 0.094f;
  // Positive turns run anticlockwise, so this hand goes back two full rounds.
  minutes.turn = 720;
  Flare hours = minutes;
  // The hour hand is 0.62 times as long, and its aspect is raised by 1.6 to make up for that: 0.62
  // * 1.6 is about 0.99, so both hands look equally thick. It turns from -100 to 60 degrees.
  hours.from *= 0.62f;
  hours.to *= 0.62f;
  hours.aspect *= 1.6f;
  hours.angle = -100;
  hours.turn = 160;
  addFlares(effect, {face, minutes, hours});
  addSparks(effect, {.reach = 2, .count = 24}, {kit::kRose, kIvory});
  playSound(effect, "skillTime");
}

// The blast is common to all zone skills and comes in the light of the gem. A skill that is
// neither raw stone nor time falls through to deviousChange, so a new zone skill needs its own
// case here.
void zoneSkill(GameObject& effect, int gemId) {
  addBlast(effect, 1.5f, lightOfGem(gemId));
  switch (gemFacts(gemId).skill) {
    case kSkillZoneRawStone: reincarnation(effect); break;
    case kSkillZoneTime: timeDistortion(effect); break;
    default: deviousChange(effect);
  }
}

void zoneStart(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  addBlast(effect, 1.8f, light);
  // The pillar is laid on its side by its angle of 90 and becomes a flash up to 10 wide and 1
  // thick.
  addFlares(effect,
            {{.sprite = "fx/starburst", .colour = kIvory, .from = 3, .to = 6.5f, .life = 0.6f, .turn = -25},
             {.sprite = "fx/pillar",
              .colour = light,
              .from = 5,
              .to = 10,
              .life = 0.6f,
              .aspect = 0.1f,
              .angle = 90}});
  addSplinters(effect, {.reach = 2.4f, .count = 30}, light);
  addStreaks(effect, {.reach = 3.4f, .count = 48}, rainbow());
  addSparks(effect, {.reach = 3, .count = 50}, rainbow());
}

/// A blue sun that throws off its shell.
void supernova(GameObject& effect, int /*gemId*/) {
  constexpr float kReach = 1.2f;
  constexpr Colour kBlue = rgb(0x2f62ff);
  constexpr int kTongues = 10;
  // The same pairing as strike in skill_effects.cpp: the area has the exact reach, and the blast
  // is 15% larger, here 1.38.
  addArea(effect, kReach).add<colisionScript>();
  addBlast(effect, kReach * 1.15f, kBlue);

  // An aspect of 4 stretches the ring to 4.4 wide at its final height of 1.1, and the spark is
  // tilted by the same 14 degrees to line up with it.
  std::vector<Flare> corona{{.sprite = "fx/ring",
                             .colour = kIce,
                             .from = 0.2f,
                             .to = 1.1f,
                             .life = 0.9f,
                             .aspect = 4,
                             .angle = 14,
                             .fadeOut = 0.6f},
                            {.sprite = "fx/spark", .from = 1.5f, .to = 3, .life = 0.5f, .angle = 14}};
  // Ten tongues stand 36 degrees apart. Their offset is in heights, so their middles move from 0.3
  // to about 0.94 from the centre while they grow.
  for (int i = 0; i < kTongues; ++i) {
    corona.push_back({.sprite = "fx/flame",
                      .colour = rgb(0x3f8dff),
                      .from = 0.4f,
                      .to = 1.25f,
                      .life = 1,
                      .aspect = 0.55f,
                      .angle = 360.f * float(i) / kTongues,
                      .turn = 30,
                      .offset = {0, 0.75f},
                      .fadeOut = 0.6f});
  }
  addFlares(effect, std::move(corona));
  addStreaks(effect, {.reach = 1.9f, .count = 44}, {kBlue, kIce, kWhite});
  addSparks(effect, {.reach = 1.7f, .count = 40}, {kBlue, kIce});
  playSound(effect, "skillSupernova");
}

}  // namespace

Template zoneEffect() {
  return gemEffect("zoneEff", 1.3f, [](GameObject& effect, int /*gemId*/) {
    effect.order = field_order::kSkill;
    // The effect is its own stage, so there is no child between it and the parts that a variant
    // adds. The longest of these, the clock, lasts 1.2 seconds and fits into the 1.3 given above.
    addVariants(
        effect, effect,
        {{"0", smallBurst}, {"1", mediumBurst}, {"2", zoneSkill}, {"3", zoneStart}, {"4", supernova}});
  });
}

Template zoneWaveEffect(float centreY) {
  return kit::effect("returnParticle", 1.2f, [centreY](GameObject& effect) {
    effect.order = field_order::kEffect;
    // The height belongs to the child, so the effect itself can stay at the origin of the field
    // while the stars spread from the cluster.
    GameObject& centre = effect.addChild("centre", {0, centreY});

    // The stars start on a ring, which leaves the middle empty. With drag 2 they coast at most
    // half their first speed, 1 to 3.5 units further out. Their longest life of 1.1 must stay
    // below the 1.2 seconds of the effect.
    addParticles(centre, {.sprite = "fx/spark",
                          .colours = {kIvory, kIce, kViolet},
                          .burst = 60,
                          .radius = {1.8f, 2.2f},
                          .speed = {2, 7},
                          .drag = 2,
                          .life = {0.6f, 1.1f},
                          .size = {0.2f, 0.45f},
                          .endSize = 0.3f});
  });
}

}  // namespace quill
