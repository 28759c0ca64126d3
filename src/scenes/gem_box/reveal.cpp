/*
 * Builds the box on its dais and the light show that opens it. Two animators share the work: one
 * on the box moves the box itself, the other on the root runs the lights, with one clip per tier.
 * Their times count from the same tap, so both have to be triggered together. A light clip is put
 * together from the knocks, the opening and the rising gem, and ends in a flash at the card time.
 * The lights lie in three groups, behind the box, on the floor and in front, which are switched on
 * for the length of a clip.
 */
#include "scenes/gem_box/reveal.h"

#include "collection/gem_box/box_tincle_ctrl_script.h"
#include "collection/gem_box/gem_box_script.h"
#include "collection/gem_info/gems_up_script.h"
#include "platform/animation/animator.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "scenes/gem_box/box_clips.h"
#include "scenes/gem_box/gem_fountain.h"
#include "scenes/gem_box/tier_colours.h"
#include "scenes/kit/gem_looks.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr Vec2 kFloor{0, -420};
constexpr Vec2 kMouth = kFloor + Vec2(0, TreasureBox::kMouthHeight);
// Taken from the script, so that the flash here and the script count to the same moment.
constexpr float kCardTime = gemBoxScript::kCardTime;

/// The light of a reveal. It is on only while the reveal runs.
struct Lights {
  // The members are references to objects in the scene. A copy of the struct is therefore cheap
  // and stays usable after the function that built it has returned.
  GameObject& behind;
  GameObject& inFront;
  GameObject& dusk;
  /// The two halves that follow the box into the air.
  GameObject& backdrop;
  GameObject& mouth;

  Image& aura;
  Image& rays;
  Image& floorSeal;
  Image& skySeal;
  GameObject& rainbow;
  Image& beam;
  GameObject& glare;
  Image& shockwave;
  ParticleSystem& sparks;
  ParticleSystem& inflow;
  gemsUpScript& fountain;

  GameObject& risingGem;
  GemView& silhouette;
  Image& halo;
  GameObject& flash;
};

/// An object at the foot of a beam, so that it grows and swings from there.
Image& addBeam(GameObject& parent, Vec2 size) {
  // The picture's centre is raised by 0.42 of its length above the parent, which becomes the
  // pivot. Callers turn or stretch the parent, not the image.
  return kit::light(parent.addChild("beam"), "box/beam", {0, size.y * 0.42f}, size, kWhite);
}

GameObject& addRainbow(GameObject& parent) {
  GameObject& fan = parent.addChild("rainbow");
  // Two rounds of the colours over the full circle, so beams of the same colour point in opposite
  // directions.
  const std::size_t beams = 2 * kTierRainbow.size();
  for (std::size_t i = 0; i < beams; ++i) {
    Image& beam = addBeam(fan, {250, 1500});
    beam.colour = withAlpha(kTierRainbow.at(i % kTierRainbow.size()), 0.8f);
    beam.object().parent()->rotation.z = 360 * float(i) / float(beams);
  }
  return fan;
}

Lights addLights(GameObject& sky, GameObject& floor, GameObject& front, float gemRadius) {
  GameObject& dusk = sky.addChild("dusk");
  kit::cover(dusk, rgb(0x03010c));
  GameObject& backdrop = sky.addChild("backdrop", kMouth);
  GameObject& mouth = front.addChild("mouth", kMouth);
  GameObject& risingGem = front.addChild("risingGem");
  GameObject& flash = front.addChild("flash");
  kit::cover(flash, Reveal::kFlashColour);

  Image& halo = kit::light(risingGem, "fx/glow", {0, 0}, Vec2(900), kWhite);
  return {
      .behind = sky,
      .inFront = front,
      .dusk = dusk,
      .backdrop = backdrop,
      .mouth = mouth,
      .aura = kit::light(backdrop, "fx/glow", {0, 0}, Vec2(1700), kWhite),
      .rays = kit::light(backdrop, "fx/rays", {0, 0}, Vec2(1900), kWhite),
      .floorSeal = kit::light(floor, "box/seal", {0, 0}, Vec2(900), kWhite),
      .skySeal = kit::light(backdrop, "box/seal", {0, 0}, Vec2(1060), kWhite),
      .rainbow = addRainbow(backdrop),
      .beam = addBeam(mouth, {700, 1700}),
      .glare = kit::light(mouth, "fx/glow", {0, 0}, Vec2(2600), kit::kPaleGold).object(),
      .shockwave = kit::light(mouth, "fx/ring", {0, 0}, Vec2(1500), kWhite),
      .sparks = mouth.addChild("sparks").add<ParticleSystem>({.sprite = "fx/spark",
                                                              .playOnEnable = false,
                                                              .area = {480, 20},
                                                              .speed = {300, 1300},
                                                              .drag = 2.5f,
                                                              .gravity = {0, -300},
                                                              .life = {0.6f, 1.3f},
                                                              .size = {40, 110},
                                                              .endSize = 0.3f}),
      .inflow = mouth.addChild("inflow").add<ParticleSystem>({.playOnEnable = false,
                                                              .radius = {750, 950},
                                                              .speed = {-1200, -1000},
                                                              .life = 0.6f,
                                                              .size = {16, 30},
                                                              .fadeIn = 0.4f,
                                                              .fadeOut = 0.3f,
                                                              .streak = 9}),
      .fountain = addGemFountain(mouth),
      .risingGem = risingGem,
      .silhouette = risingGem.addChild("silhouette")
                        .add<GemView>({.catalogue = kit::gemLook, .radius = gemRadius, .silhouette = true}),
      .halo = halo,
      .flash = flash,
  };
}

struct Burst {
  /// Seconds into the clip.
  float time;
  /// The tier whose colour the light turns to.
  int level;
  float force;
};

/// Turns all the light to the colour of the tier and throws a ring and sparks.
void addBurst(Clip& clip, const Lights& lights, Image& seam, Burst burst) {
  // Copied to locals for the lambdas, which run long after this call has returned.
  const auto time = burst.time;
  const auto level = burst.level;
  const auto force = burst.force;
  // Captures the struct of references by value, as the caller's `lights` is a local of addReveal.
  // The seam belongs to the box and is passed in separately.
  clip.set(time, [lights, &seam, level] {
    const Colour colour = tierColour(level);
    for (Image* light : {&lights.aura, &lights.rays, &lights.floorSeal, &lights.skySeal, &lights.beam,
                         &lights.shockwave, &lights.halo, &seam}) {
      light->colour = colour;
    }
    lights.sparks.colours = lights.inflow.colours = {colour, colour, kWhite};
  });
  clip.call(time, [lights, force] {
    // The number of sparks follows the force: 25 at 0.5, 50 at 1.
    lights.sparks.burst = int(50 * force);
    lights.sparks.play();
  });
  GameObject& ring = lights.shockwave.object();
  // At force 1 the ring grows from 0.25 to 1.5. It is faded in just before the burst and is back
  // at 0 after 0.7 s, ready for the next one.
  clip.scale(ring, 0.25f, 0.5f + force, {time, time + 0.7f})
      .fade(ring, 0, 1, {time - 0.02f, time})
      .fade(ring, 1, 0, {time, time + 0.7f});
}

/// The knocks. Each tier adds one thing to the one below.
void addBuildUp(Clip& clip, const Lights& lights, Image& seam, int tier) {
  clip.fade(lights.dusk, 0, 0.25f + 0.15f * float(tier), {0, kLidTime, Ease::kInOut})
      .fade(lights.aura.object(), 0, 0.45f + 0.1f * float(tier), {0.3f, kLidTime, Ease::kInOut});
  // Resets both to the first tier's colour, since an earlier run may have left them in a higher
  // one.
  clip.set(0, [lights, &seam] { lights.aura.colour = seam.colour = tierColour(1); });

  for (int knock = 1; knock <= int(kKnockTimes.size()); ++knock) {
    const float time = kKnockTimes.at(std::size_t(knock - 1));
    // The colour climbs with the knocks until it reaches the tier and then stays. For tier 2 the
    // levels are 1, 2, 2, 2 with forces 0.25, 0.5, 0.15 and 0.15, so the later knocks add nothing
    // that promises more.
    const int level = std::min(knock, tier);
    addBurst(clip, lights, seam,
             {.time = time, .level = level, .force = level == knock ? 0.25f * float(level) : 0.15f});
    // The seam flares at the knock and settles a little brighter than before: 0.15, 0.3, 0.45,
    // then 0.6. addOpening fades on from that 0.6, so the two values have to change together.
    clip.fade(seam.object(), 0.15f * float(knock - 1), 1, {time - 0.1f, time})
        .fade(seam.object(), 1, 0.15f * float(knock), {time, time + 0.7f});
  }

  // Brings in the extra of one level at the knock of that number. For a lower tier the fade runs
  // from 0 to 0, which is what keeps the object invisible, since its group is switched on as a
  // whole.
  const auto appear = [&](int level, GameObject& target, float turn) {
    const float time = kKnockTimes.at(std::size_t(level - 1));
    clip.fade(target, 0, tier >= level ? 1 : 0, {time, time + 0.4f})
        .scale(target, 0.4f, 1, {time, time + 0.6f, Ease::kOutBack})
        .turn(target, 0, turn, {time, kCardTime, Ease::kLinear});
    // The second level has no height and stops here. The third lifts both halves from 0 to 110,
    // the fourth from there to 170, which keeps the light at the mouth of the hovering box.
    if (tier < level || hoverHeight(level) == 0) return;
    for (GameObject* half : {&lights.backdrop, &lights.mouth}) {
      clip.move(*half, kMouth + Vec2(0, hoverHeight(level - 1)), kMouth + Vec2(0, hoverHeight(level)),
                {time, time + 0.7f, Ease::kOutBack});
    }
  };
  appear(2, lights.floorSeal.object(), 300);
  appear(3, lights.skySeal.object(), -120);
  appear(4, lights.rainbow, 100);
  if (tier >= 3) {
    clip.call(kKnockTimes[2], [lights, tier] {
      // 75 for tier 3, 100 for tier 4.
      lights.inflow.rate = 25 * float(tier);
      lights.inflow.play();
    });
    // Stopped at 5.6 s. The last particles live 0.6 s more, so the stream runs dry just after the
    // lid opens.
    clip.call(kLidTime - 0.4f, lights.inflow, &ParticleSystem::stop);
  }
}

/// From the lid to the card.
void addOpening(Clip& clip, const Lights& lights, Image& seam, int tier) {
  const auto force = float(tier);
  // Stronger than any knock: tier 4 gets a force of 1.8, against 1 for its last knock.
  addBurst(clip, lights, seam, {.time = kLidTime, .level = tier, .force = 0.6f + 0.3f * force});
  clip.call(kLidTime + 0.1f, lights.fountain,
            tier == kTierCount ? &gemsUpScript::gemsUp4Calc : &gemsUpScript::gemsUp1Calc);

  // The parent is the foot of the beam, so the stretch makes it shoot up out of the box instead of
  // growing from its middle.
  GameObject& beam = *lights.beam.object().parent();
  GameObject& rays = lights.rays.object();
  clip.fade(seam.object(), 0.6f, 0, {kLidTime, kLidTime + 0.2f})
      .stretch(beam, {0, 0}, {0.6f + 0.1f * force, 1}, {kLidTime, kLidTime + 0.4f})
      .fade(rays, 0, 0.2f + 0.17f * force, {kLidTime, kLidTime + 0.3f})
      .turn(rays, 0, -15 * force, {kLidTime, kCardTime, Ease::kLinear})
      .scale(lights.glare, 0, 0.4f + 0.25f * force, {kLidTime, kLidTime + 0.7f, Ease::kPulse});
  for (GameObject* half : {&lights.backdrop, &lights.mouth}) {
    // Starts from the height the build-up ended at for this tier and brings both halves back to
    // the mouth of the standing box by the card time.
    clip.move(*half, kMouth + Vec2(0, hoverHeight(tier)), kMouth, {kLidTime + 0.8f, kCardTime, Ease::kInOut});
  }
}

void addRisingGem(Clip& clip, const Lights& lights, GemView& drawnGem, Vec2 gemPlace, int tier) {
  // Half a second after the lid, once the burst has had its moment.
  constexpr float kRiseTime = kLidTime + 0.5f;
  GameObject& gem = lights.risingGem;
  // The clips are built once, before a gem is drawn. The look is therefore read when the clip
  // starts, and drawnGem must show the new gem before the trigger is given.
  clip.set(0, [lights, &drawnGem] { lights.silhouette.show(drawnGem.shown()); })
      .fade(gem, 0, 1, {kRiseTime, kRiseTime + 0.3f})
      .move(gem, kMouth + Vec2(0, hoverHeight(tier) + 40), gemPlace,
            {kRiseTime, kCardTime - 0.5f, Ease::kInOut})
      .scale(gem, 0.15f, 1, {kRiseTime, kCardTime - 0.5f, Ease::kInOut})
      .turn(lights.silhouette.object(), 180 * float(tier), 0, {kRiseTime, kCardTime})
      .scale(lights.halo.object(), 1, 3, {kCardTime - 0.8f, kCardTime, Ease::kIn})
      .fade(lights.flash, 0, 0.9f, {kCardTime - 0.3f, kCardTime, Ease::kIn});
}

ParticleSystem& addTwinkles(GameObject& parent, const char* name, Vec2 at, Vec2 area, float rate) {
  return parent.addChild(name, at).add<ParticleSystem>({.sprite = "fx/spark",
                                                        .colours = {kWhite, rgb(0xffe9a0)},
                                                        .rate = rate,
                                                        .playOnEnable = false,
                                                        .area = area,
                                                        .life = {0.5f, 1},
                                                        .size = {40, 100},
                                                        .fadeIn = 0.4f,
                                                        .spin = {-40, 40}});
}

ParticleSystem& addRisingMotes(GameObject& parent) {
  return parent.addChild("kiraEff", kFloor)
      .add<ParticleSystem>({.colours = {rgb(0xffe9a0), kWhite},
                            .rate = 30,
                            .playOnEnable = false,
                            .area = {900, 160},
                            .direction = {85, 95},
                            .speed = {160, 460},
                            .life = {1.5f, 2.6f},
                            .size = {14, 40},
                            .fadeIn = 0.15f});
}

// The box glints while it waits: entering "idle" starts the particles, entering an "open" state
// stops them. A skip leads back to "idle", from the middle of an opening too.
Animator& animateBox(const TreasureBox& box, ParticleSystem& glints) {
  auto& twinkle = box.root.add<boxTincleCtrlScript>({glints});
  auto& animator = box.root.add<Animator>();
  animator.state("idle", idleClip(box).call(0, twinkle, &boxTincleCtrlScript::playParticle))
      .on("ToIdle")
      .on("skip");
  for (int tier = 1; tier <= kTierCount; ++tier) {
    const std::string name = "open" + std::to_string(tier);
    animator.state(name, openingClip(box, tier).call(0, twinkle, &boxTincleCtrlScript::stopParticle))
        .on(name);
  }
  return animator;
}

}  // namespace

Reveal addReveal(GameObject& parent, GemView& drawnGem, Vec2 gemPlace, float gemRadius) {
  GameObject& root = parent.addChild("reveal");
  kit::light(root, "fx/glow", kMouth, Vec2(1500), rgb(0x6a48d8, 0.55f));
  // Added before the dais and the box, so that the lights in it lie behind both.
  GameObject& sky = root.addChild("behind");
  kit::picture(root, "box/dais", kFloor + Vec2(0, -24), {1000, 378});
  GameObject& floor = root.addChild("floor", kFloor);
  // Flattens all that is laid on the floor: the seal of 900 becomes 900 by 288. As it turns inside
  // this squashed parent, it appears to lie on the ground.
  floor.scale.y = 0.32f;
  kit::picture(floor, "fx/glow", {0, 0}, {1200, 1000}, kit::kNight);
  // A group of its own, so that the floor's dark glow stays when the lights are switched off.
  GameObject& floorLight = floor.addChild("floorLight");
  // The stand keeps the offset from the floor, which leaves `arrival` free to be moved to {0, 0}
  // when a new box drops in.
  GameObject& arrival = root.addChild("stand", kFloor + Vec2(0, 20)).addChild("arrival");
  const TreasureBox box = addTreasureBox(arrival);
  ParticleSystem& glints = addTwinkles(arrival, "glints", {0, 240}, {620, 440}, 4);
  ParticleSystem& kiraEff = addRisingMotes(root);
  ParticleSystem& tincleEff = addTwinkles(root, "tincleEff", {0, 0}, {1000, 1400}, 16);
  // The front group is created here, after the box and the particles, so its lights cover them.
  const Lights lights = addLights(sky, floorLight, root.addChild("inFront"), gemRadius);

  const std::array groups{&lights.behind, &floorLight, &lights.inFront};
  auto& allObj = root.add<Animator>();
  allObj.state("rest").on("skip");
  // Starts the groups switched off; from here on the clips switch them.
  for (GameObject* group : groups) group->setActive(false);
  for (int tier = 1; tier <= kTierCount; ++tier) {
    Clip clip;
    // The groups stay on 0.1 s past the card time, so the flash is still there while the backdrop
    // takes over.
    for (GameObject* group : groups) clip.show(*group, 0).hide(*group, kCardTime + 0.1f);
    addBuildUp(clip, lights, box.seam, tier);
    addOpening(clip, lights, box.seam, tier);
    addRisingGem(clip, lights, drawnGem, gemPlace, tier);
    // "rank1" and so on for the lights, where the box has "open1" and so on. The two names of a
    // tier belong together.
    const std::string name = "rank" + std::to_string(tier);
    allObj.state(name, std::move(clip)).on(name);
  }
  return {root, arrival, animateBox(box, glints), allObj, kiraEff, tincleEff};
}

}  // namespace quill
