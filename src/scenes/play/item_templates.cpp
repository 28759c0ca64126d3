/*
 * Builds the gem that flies from a broken stone to the item slot, and the two effects that play on
 * the slot. The flying item and the slot in the HUD both get their picture from `itemGem`, so an
 * item looks the same on its way and at rest.
 */
#include "scenes/play/item_templates.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "play/items/item_script.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/gem_looks.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/hud.h"

namespace quill {
namespace {

// Every zone gem shows as this one: nearly black, with a violet heart, like the dark it brings.
constexpr GemLook kZoneItemLook{.tint = rgb(0x2a2040),
                                .cut = Cut::kBrilliant,
                                .outline = {8, {{{0, 1.1f}, {22.5f, 0.86f}}}},
                                .depth = 1,
                                .fire = 0.35f,
                                .zoning = Zoning::kCore,
                                .accent = rgb(0x9a5cff)};

// Serves as a view's catalogue, called with a picture number. `kZoneItemPicture` gives the dark
// look above and any other number goes to the common gem looks. The constant has static storage,
// so the pointer stays valid.
const GemLook* itemLook(int picture) {
  return picture == kZoneItemPicture ? &kZoneItemLook : kit::gemLook(picture);
}

void buildFlyingItem(GameObject& item, const ItemScript::Partners& partners) {
  item.layer = kItemLayer;
  // One above the canvas, so the item stays in front of the HUD when it reaches the slot.
  item.order = kHudOrder + 1;
  item.add<RigidBody>({.mass = 0.25f, .gravityScale = 0.8f});
  item.add<Collider>({.role = ColliderRole::kGhost, .radius = 0.3f});

  auto& dust = item.addChild("dust").add<ParticleSystem>({.colours = {kit::kGold, kit::kViolet},
                                                          .rate = 60,
                                                          .trail = true,
                                                          .life = 0.4f,
                                                          .size = {0.5f, 0.8f},
                                                          .endSize = 0.2f});
  auto& stars = item.addChild("stars").add<ParticleSystem>({.sprite = "fx/spark",
                                                            .colours = {kit::kIvory, kit::kPaleGold},
                                                            .rate = 50,
                                                            .trail = true,
                                                            .speed = {0.4f, 1.6f},
                                                            .drag = 2,
                                                            .life = {0.4f, 0.8f},
                                                            .size = {0.15f, 0.4f},
                                                            .endSize = 0.2f});
  // The entrance scales only this part, with the gem and its rays. The two trails hang on the item
  // itself and keep their size.
  GameObject& body = item.addChild("body");
  GameObject& ray = kit::rays(body, {0, 0}, 1.3f, kit::kPaleGold);
  GemView& gem = itemGem(body, {0, 0}, 0.34f);
  kit::sway(gem.object(), {.degrees = 22, .period = 1.2f});
  // The two scalings leave a gap: the body reaches 1.6 at 0.3 s, holds it until 0.45 s and is back
  // at 1 by 0.9 s. At the peak the gem's radius is 0.34 * 1.6, about 0.54.
  playOnEnable(body, Clip()
                         .scale(body, 0.2f, 1.6f, {0, 0.3f, Ease::kOutBack})
                         .scale(body, 1.6f, 1, {0.45f, 0.9f, Ease::kInOut}));
  // Comes last because it takes references to the parts built above.
  item.add<ItemScript>(
      {.partners = partners, .gem = gem, .ray = ray, .particleObj = dust, .particleObj2 = stars});
}

}  // namespace

// Copies `partners` into the template, which may build items long after this call.
Template flyingItemTemplate(const ItemScript::Partners& partners) {
  return {"flyingItem", [partners](GameObject& item) { buildFlyingItem(item, partners); }};
}

// Leaves the picture open; the caller chooses it later through the returned view. The radius is in
// the parent's units: 0.34 on the field, 68 in the slot.
GemView& itemGem(GameObject& parent, Vec2 at, float radius) {
  GemView& gem = kit::gem(parent, at, radius);
  gem.catalogue = itemLook;
  return gem;
}

// At half size the 480 given here appears as 240.
Template itemArrivalTemplate() {
  // The rules show it at half size.
  return kit::effect("itemSetEff", 1, [](GameObject& effect) { kit::firework(effect, 480, kit::kPaleGold); });
}

// The ring sets out 0.08 s after the firework and is given three times its size, 900 to 300, so it
// sweeps well past the sparks.
Template itemUseTemplate() {
  return kit::effect("ItembuttonEff", 1.1f, [](GameObject& effect) {
    kit::firework(effect, 300, kit::kIce);
    kit::shockRing(effect, {.radius = 900, .colour = withAlpha(kit::kViolet, 0.7f), .delay = 0.08f});
  });
}

}  // namespace quill
