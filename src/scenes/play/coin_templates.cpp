/*
 * Makes the recipes for the burst's emitter, the flying coin and the glint on arrival. A coin has
 * two layers: the outer object, which carries the collider and the script, and a body inside it,
 * which the clip swings, spins and scales. The clip also sets the script's moveFlag once the coin
 * has sprung out.
 */
#include "scenes/play/coin_templates.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "play/coins/coin_gene_script.h"
#include "play/coins/coin_script.h"
#include "play/pools/timers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/hud.h"

namespace quill {
namespace {

constexpr float kCoinSize = 0.36f;
/// How long a coin takes to spring out, and the longest that it then flies.
constexpr float kAppearSeconds = 0.2f;
constexpr float kFlightSeconds = 1;

void buildCoin(GameObject& coin, const coinScript::Setup& partners) {
  coin.setActive(false);
  coin.tag = "coin";
  coin.layer = kCoinLayer;
  coin.order = kHudOrder + 1;
  coin.add<Collider>({.role = ColliderRole::kGhost, .radius = 0.1f});
  auto& script = coin.add<coinScript>(partners);

  GameObject& body = coin.addChild("body");
  body.addChild("trail").add<ParticleSystem>({.sprite = "fx/spark",
                                              .colours = {kit::kGold},
                                              .rate = 22,
                                              .trail = true,
                                              .speed = {0, 0.3f},
                                              .life = 0.25f,
                                              .size = {0.14f, 0.26f},
                                              .endSize = 0.2f});
  kit::light(body, "fx/glow", {0, 0}, Vec2(kCoinSize * 2), withAlpha(kit::kGold, 0.45f));
  GameObject& face = kit::picture(body, "ui/coin", {0, 0}, Vec2(kCoinSize)).object();

  // The rules fly the coin straight. Its body swings out of that line and is back on it at the counter, which
  // makes the arc.
  Random& chance = coin.scene().engine().effectsRandom();
  // Drawn once when the coin is built, so a reused coin keeps its swing. The vertical part is
  // always downward.
  const Vec3 swing{chance.within(-1.2f, 1), chance.within(-0.7f, -0.2f), 0};
  // The offset grows with the clip's progress and shrinks with the distance left. From 3 units
  // away or more it is at full strength, at 1.5 units the easing gets 0.5, and at the goal it is
  // zero. The coin's position is compared with a world position, so its parents must not shift it.
  const auto arc = [&coin, &body, swing, goal = partners.goal](float out) {
    constexpr float kSwingsBackWithin = 3;
    const float away = std::min(glm::distance(coin.position, goal->worldPosition()) / kSwingsBackWithin, 1.f);
    body.position = swing * out * eased(Ease::kOut, away);
  };
  // The width stays between 0.2 and 1, so the coin never vanishes edge-on, and the absolute value
  // keeps it from being mirrored. Over the 1.2 s of the clip it makes two full turns.
  const auto spin = [&face](float turn) { face.scale.x = 0.2f + 0.8f * std::abs(std::cos(turn)); };
  const Span life{0, kAppearSeconds + kFlightSeconds};
  playOnEnable(coin, Clip()
                         .scale(body, 0, 1, {0, kAppearSeconds, Ease::kOutBack})
                         .tween(0, 1, life, arc)
                         .tween(0, 4 * kPi, {life.start, life.end, Ease::kLinear}, spin)
                         .call(kAppearSeconds, [&script] { script.moveFlag = true; }));
}

}  // namespace

Template coinBurstTemplate(GameObject& coinPool) {
  // The pool is held by reference and must outlive the template.
  return {"coinGene", [&coinPool](GameObject& emitter) { emitter.add<coinGeneScript>(coinPool); }};
}

Template coinTemplate(const coinScript::Setup& partners) {
  // The partners are copied, because coins are built after this call has returned.
  return {"QuillCoin", [partners](GameObject& coin) { buildCoin(coin, partners); }};
}

Template coinArrivalTemplate() {
  return {"coinGetEff", [](GameObject& effect) {
            effect.setActive(false);
            effect.tag = "coinGetEff";
            effect.add<falseTimer>(0.6f);
            playOnEnable(effect, Clip().sound("coinGet", 0));
            kit::shockRing(effect, {.radius = 80, .colour = withAlpha(kit::kGold, 0.5f)});
            // The longest spark life, 0.55 s, fits within the 0.6 s given to the timer.
            kit::sparks(effect, {.radius = 90, .colour = kit::kGold, .count = 4}).life = {0.3f, 0.55f};
          }};
}

}  // namespace quill
