/*
 * Paints the eight skills of ordinary gems, one painter for each trigger. skillEffect waits for
 * its gem id, then sets up an animator and a child on which the chosen painter builds its picture.
 * Skills that act on gems also open an area with a contact script, whose radius is apart from the
 * light drawn around it. A change to a flare alters the look alone, while a change to the radius
 * given to strike or addArea alters which gems are reached.
 */
#include <algorithm>

#include "play/gem/contacts.h"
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

/// The blast of a skill that strikes: its wave shows how far it reaches.
void strike(GameObject& effect, float reach, Colour colour) {
  // The area keeps the exact reach, and only the light gets the extra 15% below. A reach of 0.5
  // gives a blast of 0.575, whose ring ends about 1.27 high.
  addArea(effect, reach).add<colisionScript>();
  addBlast(effect, reach * 1.15f, colour);
}

// The three explosions share one pattern and grow step by step: their areas have radii of 0.5,
// 0.62 and 0.75.
void smallExplosion(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  strike(effect, 0.5f, light);
  addFlares(effect, {{.sprite = "fx/spark", .from = 0.8f, .to = 1.7f, .life = 0.3f}});
  addStreaks(effect, {.reach = 0.75f, .count = 22}, {light, kIvory});
  addSplinters(effect, {.reach = 0.7f, .count = 14}, light);
  addSparks(effect, {.reach = 0.75f, .count = 16}, {light, kPaleGold});
}

/// A star of needles and a second wave.
void middleExplosion(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  strike(effect, 0.62f, light);
  // The second ring starts 0.12 seconds late and is gone at 0.57, while the needles last 0.75
  // seconds and so outlive both waves.
  addFlares(
      effect,
      {{.sprite = "fx/starburst",
        .colour = glm::mix(light, kWhite, 0.5f),
        .from = 1.2f,
        .to = 2.5f,
        .life = 0.75f,
        .turn = 20,
        .fadeOut = 0.6f},
       {.sprite = "fx/ring", .colour = kIvory, .from = 0.3f, .to = 1.3f, .life = 0.45f, .delay = 0.12f}});
  addSplinters(effect, {.reach = 0.85f, .count = 18}, light);
  addSparks(effect, {.reach = 0.95f, .count = 30}, {light, kIvory});
  playSound(effect, "skillMiddle");
}

/// Two crossed orbits and a flash across the screen.
void bigExplosion(GameObject& effect, int gemId) {
  const Colour light = lightOfGem(gemId);
  strike(effect, 0.75f, light);
  // An aspect of 3.2 flattens each ring into an ellipse, 2.56 wide at its final height of 0.8, and
  // the opposite angles cross the two. The pillar is a tall, thin picture laid on its side by its
  // angle of 90, so its height of 4 becomes the width of the flash.
  addFlares(effect,
            {{.sprite = "fx/ring",
              .colour = kIce,
              .from = 0.2f,
              .to = 0.8f,
              .life = 0.75f,
              .aspect = 3.2f,
              .angle = 28,
              .fadeOut = 0.6f},
             {.sprite = "fx/ring",
              .colour = kIce,
              .from = 0.2f,
              .to = 0.8f,
              .life = 0.75f,
              .delay = 0.06f,
              .aspect = 3.2f,
              .angle = -28,
              .fadeOut = 0.6f},
             {.sprite = "fx/pillar", .from = 2, .to = 4, .life = 0.45f, .aspect = 0.12f, .angle = 90}});
  addStreaks(effect, {.reach = 1.2f, .count = 44}, {light, kIce, kIvory});
  addSplinters(effect, {.reach = 1, .count = 22}, light);
  addSparks(effect, {.reach = 1.1f, .count = 30}, {light, kIvory});
  playSound(effect, "skillBig");
}

// The colours are fixed, so this skill looks the same whichever gem sets it off.
void hellfire(GameObject& effect, int /*gemId*/) {
  constexpr Colour kFire = rgb(0xff5a14);
  constexpr Colour kEmber = rgb(0xffb52e);
  constexpr int kTongues = 14;
  strike(effect, 0.9f, rgb(0xff2a08));

  std::vector<Flare> wheel;
  wheel.reserve(kTongues);
  for (int i = 0; i < kTongues; ++i) {
    // Odd tongues are shorter and paler. The count must stay even, or two tongues of the same kind
    // would meet where the wheel closes.
    const bool inner = i % 2 == 1;
    // The tongues stand about 25.7 degrees apart. With an offset of 0.8 heights, the middle of an
    // outer tongue ends 0.76 from the centre and that of an inner one 0.56, so the two rows
    // separate as they grow.
    wheel.push_back({.sprite = "fx/flame",
                     .colour = inner ? kEmber : kFire,
                     .from = 0.2f,
                     .to = inner ? 0.7f : 0.95f,
                     .life = 1,
                     .aspect = 0.55f,
                     .angle = 360.f * float(i) / kTongues,
                     .turn = -35,
                     .offset = {0, 0.8f},
                     .fadeOut = 0.6f});
  }
  addFlares(effect, std::move(wheel));

  const float unit = worldUnit(effect);
  // Gravity points upwards here, so the flames rise, and the narrow range of angles keeps them
  // nearly upright. kFire is listed twice to outweigh the paler kEmber.
  addParticles(effect, {.sprite = "fx/flame",
                        .colours = {kFire, kFire, kEmber},
                        .burst = 26,
                        .speed = {1, 3.6f},
                        .drag = 4,
                        .gravity = {0, 9 * unit},
                        .life = {0.7f, 1.3f},
                        .size = {0.4f * unit, 0.8f * unit},
                        .endSize = 0.4f,
                        .fadeIn = 0.25f,
                        .angle = {-12, 12}});
  addStreaks(effect, {.reach = 1.2f, .count = 24}, {kEmber, kFire});
}

/// A pair of wings unfolds and sheds feathers.
void angelBreath(GameObject& effect, int gemId) {
  constexpr Colour kDown = rgb(0xffdcec);
  // The area carries its own script in place of the one that strike adds, so strike cannot be used
  // here.
  addArea(effect, 0.6f).add<angelBreathScript>();
  addBlast(effect, 0.65f, withAlpha(lightOfGem(gemId), 0.7f));
  // A side of -1 mirrors the picture through its aspect, but the offset, angle and turn need the
  // sign as well. Each wing swings from 50 to -8 degrees, times its side, and the two stay mirror
  // images throughout.
  for (const float side : {-1.f, 1.f}) {
    addFlares(effect, {{.sprite = "fx/wing",
                        .colour = kDown,
                        .from = 0.5f,
                        .to = 1.3f,
                        .life = 1.2f,
                        .aspect = side,
                        .angle = 50 * side,
                        .turn = -58 * side,
                        .offset = {0.44f * side, 0.22f},
                        .fadeIn = 0.1f,
                        .fadeOut = 0.55f}});
  }
  const float unit = worldUnit(effect);
  // The feathers live up to 1.5 seconds, the longest of all the skills, and so set the lower limit
  // for the seconds in skillEffect.
  addParticles(effect, {.sprite = "fx/feather",
                        .colours = {kWhite, kDown},
                        .burst = 16,
                        .speed = {1, 3},
                        .drag = 3.5f,
                        .gravity = {0, -2 * unit},
                        .life = {1, 1.5f},
                        .size = {0.28f * unit, 0.45f * unit},
                        .angle = {0, 360},
                        .spin = {-90, 90}});
}

/// A column of light from the sky, and diamond dust rising in it.
void rayOfLight(GameObject& effect, int /*gemId*/) {
  // The pillars are measured in world units, so the column keeps its height whatever the size of
  // the gem, while the ring and the spark at its foot grow with it. This painter opens no area.
  const float unit = worldUnit(effect);
  addFlares(effect,
            {{.sprite = "fx/pillar",
              .colour = kIce,
              .from = 8 * unit,
              .to = 15 * unit,
              .life = 1.1f,
              .aspect = 0.16f,
              .fadeOut = 0.6f},
             {.sprite = "fx/pillar", .from = 14 * unit, .to = 12 * unit, .life = 0.8f, .aspect = 0.06f},
             {.sprite = "fx/ring", .colour = kIce, .from = 0.1f, .to = 0.5f, .life = 0.8f, .aspect = 3},
             {.sprite = "fx/spark", .from = 0.6f, .to = 1.2f, .life = 0.5f}});
  // A direction of 90 sends the dust straight up from a box of 1.3 by 3 world units. There is no
  // drag, so each speck keeps its pace until it dies.
  addParticles(effect, {.sprite = "fx/spark",
                        .colours = {kWhite, kIce, rgb(0xe0c8ff)},
                        .burst = 40,
                        .area = Vec2(1.3f, 3) * unit,
                        .direction = 90,
                        .speed = {unit, 5 * unit},
                        .life = {0.7f, 1.4f},
                        .size = {0.18f * unit, 0.45f * unit},
                        .fadeIn = 0.2f});
}

/// A honeycomb of crystal grows outwards in a warm light.
void glowOfGemstone(GameObject& effect, int /*gemId*/) {
  constexpr int kCells = 6;
  std::vector<Flare> comb{
      {.sprite = "fx/glow", .colour = rgb(0xffa53a), .from = 1, .to = 1.7f, .life = 1},
      {.sprite = "fx/crystal", .colour = kPaleGold, .from = 0.2f, .to = 0.6f, .life = 1.1f, .fadeOut = 0.5f}};
  // Cells are placed clockwise from the right, 60 degrees apart, each 0.04 seconds after the last,
  // so the sixth starts at 0.24. At that angle, cells of equal size lie as far from each other as
  // from the middle. The offset is in heights, so the comb keeps its shape as it grows.
  for (int i = 0; i < kCells; ++i) {
    comb.push_back({.sprite = "fx/crystal",
                    .colour = kGold,
                    .from = 0.3f,
                    .to = 0.6f,
                    .life = 0.9f,
                    .delay = 0.04f * float(i + 1),
                    .angle = -60.f * float(i),
                    .offset = {0.86f, 0},
                    .fadeIn = 0.1f,
                    .fadeOut = 0.5f});
  }
  addFlares(effect, std::move(comb));
  addSparks(effect, {.reach = 0.9f, .count = 26}, {kGold, kPaleGold});
  playSound(effect, "skillStoneGlow");
}

/// Seven gusts, one of each colour, whirl outwards.
void sevenColoursWind(GameObject& effect, int /*gemId*/) {
  constexpr float kReach = 0.6f;
  // The area takes the plain reach, not the clamped one below, so the limits on the light do not
  // change which gems are struck.
  addArea(effect, kReach).add<colisionScript>();

  // The area can be a few gems wide, or many screens. The light always suits the field.
  const float reach = std::clamp(kReach, 2.2f * worldUnit(effect), 2.8f * worldUnit(effect));
  std::vector<Flare> whirl{{.sprite = "fx/glow", .from = 1.4f * reach, .to = 0.6f * reach, .life = 0.25f}};
  // The glow is already in the list, so its size runs from 1 to 7 here and the gusts stand at 1/7
  // to 7/7 of a full turn, evenly spaced.
  for (const Colour& colour : rainbow()) {
    whirl.push_back({.sprite = "fx/gust",
                     .colour = colour,
                     .from = 0.3f * reach,
                     .to = 0.85f * reach,
                     .life = 1.1f,
                     .aspect = 2,
                     .angle = 360.f * float(whirl.size()) / float(rainbow().size()),
                     .turn = -200,
                     .offset = {0.35f, 0.95f},
                     .fadeOut = 0.55f});
  }
  addFlares(effect, std::move(whirl));
  addStreaks(effect, {.reach = 1.1f * reach, .count = 28}, rainbow());
  addSparks(effect, {.reach = 1.1f * reach, .count = 40}, rainbow());
  playSound(effect, "skillRainbow");
}

}  // namespace

Template skillEffect() {
  return gemEffect("explosionEff", 1.6f, [](GameObject& effect, int /*gemId*/) {
    // This replaces the order that gemEffect has just set.
    effect.order = field_order::kSkill;
    GameObject& subRoot = effect.addChild("subRoot");
    effect.add<explosionScript>({.subRoot = subRoot});
    // Variants are painted under subRoot, so worldUnit in a painter sees the scale that subRoot
    // has when the trigger fires. The triggers are matched as text and must equal the skill
    // numbers.
    addVariants(effect, subRoot,
                {{"0", smallExplosion},
                 {"1", middleExplosion},
                 {"2", bigExplosion},
                 {"3", hellfire},
                 {"4", angelBreath},
                 {"5", rayOfLight},
                 {"6", glowOfGemstone},
                 {"100", sevenColoursWind}});
  });
}

}  // namespace quill
