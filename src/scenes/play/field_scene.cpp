/*
 * Assembles the playing field once: sky, walls, camera jitter, the pull that gathers the gems, the
 * pools and the `tumScript`. The order follows the references: the sky and the pools come first
 * because the `tumScript` is built from them, and the threads last because they refer to its two
 * chains. Some components go onto objects that the wiring brings along, others onto new children
 * of the root or of `Main`.
 */
#include "scenes/play/field_scene.h"

#include <cmath>

#include "data/system_script.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/point_effector.h"
#include "play/field/tum_script.h"
#include "play/gem/contacts.h"
#include "play/pools/merge_pools.h"
#include "play/pools/timers.h"
#include "play/screen/shake.h"
#include "scenes/kit/sounds.h"
#include "scenes/play/effects/effects.h"
#include "scenes/play/field_orders.h"
#include "scenes/play/field_sky.h"
#include "scenes/play/field_thread.h"
#include "scenes/play/gem_template.h"

namespace quill {
namespace {

/// The gems gather around the effector. Their weight keeps the middle of the cluster a little below it.
constexpr Vec2 kEffectorAt{0, 1.4f};
// The sky and the zone wave are centred here and not on the effector, which is 0.2 higher.
constexpr Vec2 kClusterCentre{0, 1.2f};

constexpr float kHalfWidth = 2.7f;
/// No shake throws a gem this far.
constexpr float kBoundary = 24;
/// Too thick for a fast gem to pass in one step.
constexpr float kWallThickness = 4;

void addWalls(GameObject& root) {
  // For side 1 the wall's centre is at 2.7 + 2 = 4.7, which puts its inner face at 2.7. Its height
  // of 2 * (24 + 4) = 56 reaches the outer faces of the boundaries at 28, so the corners have no
  // gap.
  for (const float side : {-1.f, 1.f}) {
    root.addChild("wall", {side * (kHalfWidth + kWallThickness / 2), 0})
        .add<Collider>({.box = {kWallThickness, 2 * (kBoundary + kWallThickness)}, .friction = 0});
    GameObject& boundary = root.addChild("boundary", {0, side * (kBoundary + kWallThickness / 2)});
    boundary.add<Collider>({.box = {2 * (kHalfWidth + kWallThickness), kWallThickness}});
    boundary.add<destroyScript>();
  }
}

Template pooledSound(const std::string& name) {
  // The name is captured by value, as the function can run after the caller's string is gone.
  return {name, [name](GameObject& object) {
            // The sound rings on by itself; the member only limits how many start at a time.
            playOnEnable(object, Clip().sound(name, 0));
            object.add<falseTimer>(0.8f);
            object.setActive(false);
          }};
}

void addJitter(Camera& camera) {
  struct Jitter {
    /// In world units.
    float reach;
    float seconds;
  };
  const auto jitter = [&camera](Jitter look) {
    const float reach = look.reach;
    const float seconds = look.seconds;
    // `left` falls from 1 to 0 and the swing shrinks with its square: half-way through, the small
    // jitter reaches 0.07 * 0.25 = 0.0175. The last value is 0, which leaves the camera without
    // any offset. With unequal frequencies it does not just swing along one line.
    return Clip().tween(1, 0, {0, seconds, Ease::kLinear}, [&camera, reach, seconds](float left) {
      const float time = left * seconds;
      camera.shake = reach * left * left * Vec2(std::sin(83 * time), std::cos(67 * time));
    });
  };
  // As states of one animator the two jitters replace each other. On separate layers both would
  // write `camera.shake` in the same frame.
  auto& animator = camera.object().add<Animator>();
  animator.state("still");
  animator.state("small", jitter({.reach = 0.07f, .seconds = 0.35f})).on("jitter_S");
  animator.state("large", jitter({.reach = 0.18f, .seconds = 0.7f})).on("jitter_L");
}

}  // namespace

void buildField(const FieldWiring& wiring) {
  GameObject& root = wiring.root;
  const FieldSky sky = buildFieldSky(root, kClusterCentre);
  addWalls(root);
  addJitter(root.scene().camera());

  wiring.grav.position = {kEffectorAt, 0};
  wiring.grav.add<PointEffector>({.forceMagnitude = Shake::kRestingForce,
                                  .fadeRadius = tumType::kSingleRadius,
                                  .firstLayer = kFirstGemLayer,
                                  .lastLayer = kRawStoneLayer});

  GameObject& effPool = root.addChild("effPool");
  effPool.add<effectPoolScript>({.combineEff = mergeEffect(), .zoneCombineEff = bigMergeEffect()});
  GameObject& sePool = root.addChild("sePool");
  sePool.add<SEPoolScript>({.mergeSE = pooledSound("merge"), .highMergeSE = pooledSound("highMergeSE")});

  GameObject& Main = wiring.Main;
  auto& field = Main.add<tumScript>(
      {.sysCash = wiring.sysObj.get<systemScript>(),
       .canvas = wiring.canvas,
       .scoreObj = wiring.scoreObj,
       .MainTime = wiring.MainTime,
       .ZoneTime = wiring.ZoneTime,
       .adObj = wiring.adObj,
       .sePoolObj = sePool,
       .gemRoot = Main.addChild("gems"),
       .effectRoot = Main.addChild("effects"),
       .tumObj = gemTemplate(
           wiring.coinGene,
           {.Main = Main, .sysObj = wiring.sysObj, .coinPool = wiring.coinPool, .effPool = effPool}),
       .ItemObj = wiring.ItemObj,
       .ItemUseSE = kit::sound("ItemUseSE"),
       .diamondSE = kit::sound("diamondSE"),
       .zone = {.gauge = wiring.zoneGauge,
                .bgCtrl = sky.bgCtrl,
                .normalP = sky.normalP,
                .zoneP = sky.zoneP,
                .returnParticle = zoneWaveEffect(kClusterCentre.y),
                .mainBGM = wiring.mainBGM,
                .zoneBGM = wiring.zoneBGM},
       .blackGauge = wiring.blackGauge});

  GameObject& threads = Main.addChild("threads");
  // At 1 the threads are drawn over the gems but under their labels, which are at 2.
  threads.order = field_order::kOverGems;
  threads.add<ChainThread>(field.chain1);
  threads.add<ChainThread>(field.chain2);
}

}  // namespace quill
