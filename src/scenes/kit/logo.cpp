/*
 * Builds the title logo as a small tree under one object and sets its idle loops going. The loops
 * run on pictures inside the halo, quill and gem groups, so a caller can move, scale or fade the
 * returned parts without disturbing them.
 */
#include "scenes/kit/logo.h"

#include "data/gem_ids.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {

Logo logo(GameObject& parent, Vec2 at) {
  constexpr Vec2 kHeart{0, 110};
  GameObject& object = parent.addChild("logo", at);

  GameObject& halo = object.addChild("halo", kHeart);
  // The glow in violet, baked: of everything on the title it covers the most.
  picture(halo, "light/violet_glow", {0, 0}, Vec2(900));
  // One turn takes 90 seconds; the minus sign sets the direction.
  spin(picture(halo, "logo/dial", {0, 0}, Vec2(500)).object(), -90);

  GameObject& quill = object.addChild("quill", kHeart);
  bob(picture(quill, "logo/quill", {128, 165}, {400, 431}).object(), {.height = 10, .period = 5});

  GameObject& gems = object.addChild("gems", kHeart + Vec2(0, -100));
  // Periods of 5, 7 and 6 seconds keep the gems out of step: started together, they line up again
  // after 210 seconds.
  sway(gem(gems, {-150, -22}, 54, gem_id::kRuby).object(), {.degrees = 16, .period = 5});
  sway(gem(gems, {150, -22}, 54, gem_id::kSapphire).object(), {.degrees = 16, .period = 7});
  sway(gem(gems, {0, 0}, 92, gem_id::kDiamond).object(), {.degrees = 20, .period = 6});
  glitter(gems, {0, 0}, {.area = {400, 160}, .starSize = 90, .perSecond = 2});

  GameObject& name = object.addChild("name", {0, -235});
  picture(name, "logo/name", {0, 0}, {920, 260});
  glitter(name, {0, 20}, {.area = {800, 130}, .starSize = 70, .perSecond = 2});
  return {object, halo, quill, gems, name};
}

}  // namespace quill::kit
