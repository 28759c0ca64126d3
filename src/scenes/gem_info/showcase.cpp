/*
 * Stacks rays, a spinning seal, the swaying gem and its glitter around one centre, with their
 * sizes given as multiples of `radius`, so that a caller can animate the whole by its root and
 * change the gem through the other reference.
 */
#include "scenes/gem_info/showcase.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {

Showcase addShowcase(GameObject& parent, Vec2 at, float radius) {
  GameObject& root = parent.addChild("showcase", at);
  kit::rays(root, {0, 0}, radius * 3.2f, withAlpha(kit::kPaleGold, 0.4f));
  kit::spin(kit::light(root, "box/seal", {0, 0}, Vec2(radius * 3), withAlpha(kit::kGold, 0.45f)).object(),
            -60);
  GemView& gem = kit::gem(root, {0, 0}, radius);
  kit::sway(gem.object(), {.degrees = 28, .period = 6});
  kit::glitter(root, {0, 0}, {.area = Vec2(radius * 2.4f), .starSize = radius * 0.55f, .perSecond = 6});
  return {root, gem};
}

}  // namespace quill
