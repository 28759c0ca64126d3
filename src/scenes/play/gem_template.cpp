/*
 * Builds a gem of the field: a root with the physics body, the game's script, the lighting and an
 * animator, and below it nested objects for the clips to move. `gemTemplate` prepares the effects
 * once, and `buildGem` then runs for each gem made from the template. Triggers drive the
 * animator's layers, which run side by side, so those that move or light the gem write to separate
 * joints and separate fields of `GemLighting::Glow`. The script and the lighting take references
 * into the tree, so the tree is built before them; the gem's clips refer to both and come last.
 */
#include "scenes/play/gem_template.h"

#include "numbers/m_num_draw_script.h"
#include "platform/engine/engine.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "play/gem/contacts.h"
#include "play/gem/tum_type.h"
#include "scenes/kit/gem_looks.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/play/effects/effects.h"
#include "scenes/play/effects/popups.h"
#include "scenes/play/field_orders.h"
#include "scenes/play/gem_lighting.h"

namespace quill {
namespace {

// Half of the 0.7 that a single gem measures across, so 0.35. The solid body and the touch
// collider share it, the drawn gem gets about 0.36, and the range circle reaches 0.15 past it.
constexpr float kRadius = tumType::kSingleRadius;
/// Few outlines fill their circle, so a gem is drawn a little larger than its body.
constexpr float kDrawnRadius = kRadius * 1.03f;
/// Wide enough that a hair's gap does not break a chain.
constexpr float kRangeRadius = 0.5f;

// The label builds its digits at this distance and `CentredDigits` shifts them by it, so both must
// use the same value.
constexpr float kDigitPitch = 0.21f;

/// Keeps a row of digits in the middle of its parent, however many of them show.
class CentredDigits : public Component {
 private:
  // The row moves right by half a pitch for each visible digit after the first, which suits a row
  // that grows to the left from its units: one digit gives 0, three give 0.21. It is worked out
  // anew on each call, so digits may come and go without telling this component. With none
  // showing, the result of -0.105 has no visible effect.
  void onAnimate() override {
    int shown = 0;
    for (const auto& place : object().children()) shown += place->activeSelf() ? 1 : 0;
    object().position.x = float(shown - 1) * kDigitPitch / 2;
  }
};

// For parts that show only in some states of the gem. A part is still built in full while it is
// off, and its `playOnEnable` clips start each time it is switched on.
GameObject& switchedOff(GameObject& parent, std::string name, int order) {
  GameObject& child = parent.addChild(std::move(name));
  child.order = order;
  child.setActive(false);
  return child;
}

// Chooses no gem to show: the outline has to match the gem's current kind, which `GemLighting`
// passes on from the mesh.
GemView& addRim(GameObject& body, std::string name, Colour colour) {
  return switchedOff(body, std::move(name), field_order::kGemRim)
      .add<GemView>({.catalogue = kit::gemLook, .colour = colour, .silhouette = true});
}

// The stone is a second view beside the mesh, with a fixed look, so it can be switched on in the
// mesh's place without touching the gem that the mesh shows.
GemView& addRawStone(GameObject& body) {
  GameObject& stone = switchedOff(body, "GemStone", 0);
  auto& view = stone.add<GemView>({.catalogue = kit::gemLook, .radius = kDrawnRadius});
  view.show(kRawStoneId);
  // It stirs now and then: there is something inside.
  const auto tilt = [&stone](float degrees) { stone.rotation.z = degrees; };
  // The stone has an animator apart from the gem's, with triggers of its own. In "idle" the first
  // key stands at 1.2 s and the last at 1.55 s, so each round is a long rest and 0.35 s of
  // rocking. That clip sets the rotation and the other two set the scale.
  auto& animator = stone.add<Animator>();
  animator.state("idle",
                 Clip().keys({{1.2f, 0}, {1.27f, 9}, {1.37f, -8}, {1.47f, 5}, {1.55f, 0}}, tilt).loop());
  animator.state("forming", Clip().scale(stone, 0.2f, 1, {0.15f, 0.5f, Ease::kOutBack}))
      .on("GensekiStart")
      .then("idle");
  animator.state("struck", Clip().scale(stone, 1, 0.85f, {0, 0.2f, Ease::kPulse}))
      .on("GensekiTap")
      .then("idle");
  return view;
}

// The clip of the "Rays" layer fades the returned parent, while the spin and the pulse work on the
// pictures inside it, so the fade covers both without disturbing their motion.
GameObject& addRays(GameObject& upright) {
  GameObject& rays = switchedOff(upright, "Ray", field_order::kGemRim);
  kit::spin(kit::light(rays, "fx/starburst", {0, 0}, Vec2(1.7f), withAlpha(kit::kIce, 0.75f)).object(), 12);
  GameObject& star = kit::light(rays, "fx/spark", {0, 0}, Vec2(1.25f), withAlpha(kWhite, 0.22f)).object();
  // Orders add up from parent to child. The parent already gives `kGemRim`, so the difference
  // brings the star to `kOverGems`, while the starburst keeps the rim's order.
  star.order = field_order::kOverGems - field_order::kGemRim;
  kit::pulse(star, {.peakScale = 0.6f, .period = 1.4f});
  return rays;
}

// The halo grows as a whole each time it is switched on; the endless spin belongs to the picture
// inside it.
GameObject& addHalo(GameObject& upright) {
  GameObject& halo = switchedOff(upright, "haloEff", field_order::kGemRim);
  kit::spin(kit::light(halo, "field/halo", {0, 0}, Vec2(1.15f), kit::kGold).object(), 16);
  playOnEnable(halo, Clip().scale(halo, 0.6f, 1, {0, 0.35f, Ease::kOutBack}));
  return halo;
}

GameObject& addWarning(GameObject& upright) {
  GameObject& warning = switchedOff(upright, "expCircle", field_order::kOverGems);
  kit::spin(kit::light(warning, "field/warning", {0, 0}, Vec2(0.98f), kit::kGold).object(), -5);
  // The negative speed draws the sparks inwards. One born at 0.5 to 0.6 from the centre travels
  // 0.6 * 0.45 = 0.27 in its life and so ends at 0.23 to 0.33, just within the gem's edge at 0.35.
  warning.add<ParticleSystem>({.sprite = "fx/spark",
                               .colours = {kit::kIvory, kit::kGold},
                               .rate = 16,
                               .radius = {0.5f, 0.6f},
                               .speed = -0.6f,
                               .life = 0.45f,
                               .size = {0.08f, 0.15f},
                               .fadeIn = 0.4f});
  playOnEnable(warning, Clip().fade(warning, 0, 1, {0, 0.2f}).scale(warning, 1.3f, 1, {0, 0.25f}));
  return warning;
}

GameObject& addLabel(GameObject& upright) {
  // Room for numbers up to 999.
  constexpr int kPlaces = 3;
  GameObject& label = switchedOff(upright, "mNumImg", field_order::kGemLabel);
  GameObject& bounce = label.addChild("bounce");
  kit::picture(bounce, "fx/glow", {0, 0}, {0.66f, 0.6f}, withAlpha(kit::kNight, 0.55f));
  // `CentredDigits` counts the active children of this row, so it must hold nothing but digits.
  // The dark glow therefore lies beside it, under `bounce`.
  GameObject& row = bounce.addChild("row");
  label.add<mNumDrawScript>(
      {.digits = kit::digitRow(row, {0, 0}, {.places = kPlaces, .pitch = kDigitPitch})});
  row.add<CentredDigits>();

  auto& animator = label.add<Animator>();
  animator.state("idle");
  // Scales `bounce` rather than the row, so the glow and the digits swell together around the
  // label's centre, wherever the row has been shifted to.
  animator.state("counting", Clip().scale(bounce, 1.6f, 1, {0, 0.25f})).on("re");
  return label;
}

void addGlints(GameObject& upright) {
  GameObject& glints = upright.addChild("glints", {-0.08f, 0.1f});
  glints.order = field_order::kOverGems;
  // Each starts at its own point of the period, so that the gems do not glint in step.
  const float period = glints.scene().engine().effectsRandom().within(3, 9);
  // A glint lasts 0.6 s, so it must start at least that long before the period ends. With a period
  // of 3 s the latest start is 2.4 s, and the glint ends just as the loop starts again.
  const float at = glints.scene().engine().effectsRandom().within(0.5f, period - 0.6f);
  GameObject& star = kit::light(glints, "fx/spark", {-0.05f, 0.05f}, Vec2(0.6f), kWhite).object();
  // `lasting` stretches the clip to the whole period. Without it the loop would restart as soon as
  // the glint was over, and the drawn period would not space the glints out.
  playOnEnable(star, Clip()
                         .fade(star, 0, 1, {at, at + 0.6f, Ease::kWave})
                         .scale(star, 0.3f, 1, {at, at + 0.6f, Ease::kWave})
                         .lasting(period)
                         .loop());
}

/// The objects that the gem's clips move, from the outside in. Each layer of the animator has its own.
struct Joints {
  // Outermost of the three. Its scale multiplies with that of `squeeze` inside it, so a touch
  // during a merge shows both: 1.24 * 0.88 is about 1.09.
  GameObject& pulse;
  GameObject& squeeze;
  // The same object that `GemLighting` receives as `body`; the clip here only turns it.
  GameObject& tremble;
};

// The clips keep references to the joints' objects and to `glow` and write to them while they
// play, so `glow` must be the lighting's own field and not a copy.
void addMergeClips(Animator& animator, const Joints& joints, GemLighting::Glow& glow) {
  // The list names the states that a trigger may leave from: "toIdle" counts only during
  // "merging".
  animator.state("idle").on("toIdle", {"merging"});
  animator.state("merging", Clip().scale(joints.squeeze, 1, 0.88f, {0, 0.3f, Ease::kWave}).loop())
      .on("merging");

  /// The gem springs from `from` to `peak` of its size and back, and lights up by `flash`.
  struct Pop {
    float from;
    float peak;
    float flash;
    // Length of the whole pop. The peak falls at three tenths of it.
    float seconds;
  };
  // For "growing" the scale starts at 0.86, reaches 1.16 after 0.072 s and is back at 1 after 0.24
  // s, while the light falls from 0.45 to 0 over the same 0.24 s. Each pop ends at scale 1 and
  // light 0, so it leaves nothing behind for the next.
  const auto pop = [&](Pop look) {
    const auto from = look.from;
    const auto peak = look.peak;
    const auto flash = look.flash;
    const auto seconds = look.seconds;
    // `&pulse = joints.pulse` binds to the game object itself. Capturing `joints` by reference
    // would leave the clip pointing at a local of `buildGem` that is gone once the gem is built.
    return Clip()
        .keys({{0, from}, {0.3f * seconds, peak, Ease::kOut}, {seconds, 1}},
              [&pulse = joints.pulse](float scale) { pulse.scale = Vec3(scale); })
        .tween(flash, 0, {0, seconds}, [&glow](float light) { glow.pulse = light; });
  };
  // The four pops write the same scale and the same `glow.pulse`, so they share a layer, in which
  // one state plays at a time. Being apart from the main states, they can play over the squeezing
  // of a merge.
  Animator::Layer& pulse = animator.layer("Pulse");
  pulse.state("touched", pop({.from = 1.08f, .peak = 1.24f, .flash = 0.6f, .seconds = 0.22f})).on("touch");
  pulse.state("growing", pop({.from = 0.86f, .peak = 1.16f, .flash = 0.45f, .seconds = 0.24f})).on("merge");
  pulse.state("changing", pop({.from = 0.4f, .peak = 1.15f, .flash = 0.7f, .seconds = 0.4f})).on("change");
  pulse.state("reborn", pop({.from = 0.2f, .peak = 1.5f, .flash = 1, .seconds = 0.6f})).on("spChange");
}

// Blinking and trembling have separate triggers, so either can run without the other, but
// "fromTenmetu" ends both. "steady" and "still" have no clip and serve to leave the loops.
void addWaitingClips(Animator& animator, const Joints& joints, GemLighting::Glow& glow) {
  Animator::Layer& blink = animator.layer("Blink");
  blink
      .state(
          "blinking",
          Clip().tween(0, 0.22f, {0, 0.5f, Ease::kWave}, [&glow](float light) { glow.blink = light; }).loop())
      .on("tenmetu");
  blink.state("steady").on("fromTenmetu");

  Animator::Layer& charge = animator.layer("Charge");
  charge.state("trembling", Clip().turn(joints.tremble, 0, 3, {0, 0.1f, Ease::kWave}).loop()).on("explosion");
  charge.state("still").on("fromTenmetu");
}

void addDiamondClips(Animator& animator, tumType& gem, GameObject& rays, GemLighting::Glow& glow) {
  // "sp" is accepted from "rest" only, the state of a layer that has played nothing yet. Once the
  // rays shine, another "sp" does not fade them in again.
  animator.layer("Rays")
      .state("shining", Clip().show(rays, 0).fade(rays, 0, 1, {0, 0.3f}))
      .on("sp", {"rest"});

  // Two calls one second apart frame the time that the gem is raised. "toSpKind" starts this layer
  // and "Change" together, so the change at 0.5 s falls in the middle of that second.
  animator.layer("Raise")
      .state("raised", Clip().call(0, gem, &tumType::sotingOn).call(1, gem, &tumType::sotiongOff))
      .on("spMerge")
      .on("toSpKind");

  // A layer of its own, so that no merge or touch can cut the change short and leave the gem locked.
  constexpr float kChangeTime = 0.5f;
  // `SpCalc` comes at once; the other calls wait for 0.5 s, as long as the "heating" clip takes to
  // full light. `MergeFlagOff` stands last, after the calls that change the gem.
  animator.layer("Change")
      .state("toDiamond", Clip()
                              .call(0, gem, &tumType::SpCalc)
                              .call(kChangeTime, gem, &tumType::ItemChangeCalc)
                              .call(kChangeTime, gem, &tumType::collorCalc)
                              .call(kChangeTime, gem, &tumType::createReturnEff)
                              .call(kChangeTime, gem, &tumType::MergeFlagOff))
      .on("toSpKind");

  const auto heat = [&glow](float light) { glow.heat = light; };
  Animator::Layer& layer = animator.layer("Heat");
  // The heat follows the flag `spFlag` instead of a trigger. "cooling" can only follow "heating";
  // otherwise a gem that never heated, whose flag is false as well, would flash from 1 down to 0.
  layer.state("heating", Clip().tween(0, 1, {0, kChangeTime, Ease::kIn}, heat))
      .when("spFlag", true, {"rest", "cooling"});
  layer.state("cooling", Clip().tween(1, 0, {0, 0.35f}, heat)).when("spFlag", false, {"heating"});
}

GemEffects gemEffects(const Template& coinGene) {
  using kit::sound;
  return {.PointObj = scorePopupTemplate(),
          .GetTimeObj = timePopupTemplate(),
          .coinGene = coinGene,
          .tincleEff = twinkleEffect(),
          .returnEff = transformEffect(),
          .explosionEff = skillEffect(),
          .zoneEff = zoneEffect(),
          .deathRingEff = deathRingEffect(),
          .hahenEff = fragmentsEffect(),
          .deathSE = sound("deathSE"),
          .gemSkill0SE = sound("gemSkill0SE"),
          .gemSkill1SE = sound("gemSkill1SE"),
          .gemSkill2SE = sound("gemSkill2SE"),
          .gemSkill3SE = sound("gemSkill3SE"),
          .diaChangeSE = sound("diaChangeSE"),
          .inTheZoneSE = sound("inTheZoneSE"),
          .brokeSE = sound("brokeSE"),
          .zoneFire_sSE = sound("zoneFire_sSE"),
          .zoneFire_mSE = sound("zoneFire_mSE"),
          .zoneFire_lSE = sound("zoneFire_lSE")};
}

// The root carries the physics, so no clip that scales or turns the look changes the size of the
// colliders.
void buildGem(GameObject& object, const GemEffects& effects, const GemPartners& partners) {
  object.tag = kGemTag;
  object.add<RigidBody>({.mass = 0.1f, .gravityScale = 0.25f, .linearDamping = 2, .angularDamping = 2});
  object.add<Collider>({.radius = kRadius, .friction = 0.2f, .restitution = 0.1f});
  // As large as the solid body but a collider of its own, which the gem's script receives as
  // `CircleTuch`.
  auto& touch = object.add<Collider>({.role = ColliderRole::kTouch, .radius = kRadius});
  GameObject& range = object.addChild("CircleRange");
  auto& rangeCircle = range.add<Collider>({.role = ColliderRole::kTrigger, .radius = kRangeRadius});
  // `partners.Main` is dereferenced here, so the field's object must exist before the first gem is
  // built.
  range.add<rangeCollisionScript>(*partners.Main);

  // Everything visible hangs under `raised`. It splits into `pulse`, which holds the moving
  // joints, and `upright`, which holds the aura, fuse, label and rings. As these are siblings, a
  // pop or a tremble of the gem does not shake the label.
  GameObject& raised = object.addChild("look");
  GameObject& pulse = raised.addChild("pulse");
  GameObject& squeeze = pulse.addChild("squeeze");
  GameObject& body = squeeze.addChild("body");
  auto& mesh = body.add<GemView>({.catalogue = kit::gemLook, .radius = kDrawnRadius});
  GemView& stone = addRawStone(body);
  GemView& litRim = addRim(body, "SpriteMul", withAlpha(kWhite, 0.9f));
  GemView& chainRim = addRim(body, "BaseBall", rgb(0xffe28a));

  GameObject& upright = raised.addChild("upright");
  Image& aura = kit::light(upright, "field/aura", {0, 0}, Vec2(1.04f), kWhite);
  aura.object().order = field_order::kGemGlow;
  Image& fuse = kit::light(upright, "field/fuse", {0, 0}, Vec2(0.84f), kWhite);
  fuse.fill = Fill::kClockwiseFromTop;
  fuse.object().order = field_order::kOverGems;
  addGlints(upright);
  GameObject& rays = addRays(upright);

  // Added without states for now: the clips need `gem` and `lighting.glow`, which do not exist
  // yet.
  auto& animator = object.add<Animator>();
  // Braced initialisers run from left to right, so the halo, the warning and the label are created
  // here in that order, after the rays.
  auto& gem = object.add<tumType>({.parts = {.mesh = mesh,
                                             .GemStone = stone.object(),
                                             .raised = raised,
                                             .upright = upright,
                                             .SpriteMul = litRim.object(),
                                             .BaseBall = chainRim.object(),
                                             .Ray = rays,
                                             .haloEff = addHalo(upright),
                                             .expCircle = addWarning(upright),
                                             .mNumImg = addLabel(upright),
                                             .CircleTuch = touch,
                                             .CircleRange = rangeCircle},
                                   .effects = effects,
                                   .partners = partners});
  auto& lighting = object.add<GemLighting>({.mesh = mesh,
                                            .stone = stone,
                                            .litRim = litRim,
                                            .chainRim = chainRim,
                                            .aura = aura,
                                            .fuse = fuse,
                                            .body = body,
                                            .field = partners.Main});

  const Joints joints{.pulse = pulse, .squeeze = squeeze, .tremble = body};
  addMergeClips(animator, joints, lighting.glow);
  addWaitingClips(animator, joints, lighting.glow);
  addDiamondClips(animator, gem, rays, lighting.glow);
}

}  // namespace

// The lambda owns its effects and a copy of `partners`, so the template can be used after the
// arguments are gone.
Template gemTemplate(const Template& coinGene, const GemPartners& partners) {
  return {"tumObj", [effects = gemEffects(coinGene), partners](GameObject& object) {
            buildGem(object, effects, partners);
          }};
}

}  // namespace quill
