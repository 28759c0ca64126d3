/*
 * Builds the backdrop as children of one object at the centre of the cluster: a fractal sky, a
 * turning dial, a ring that sweeps the screen and two particle emitters. One animator on that
 * object moves between the calm look and zone mode by the triggers "start" and "end", and its
 * clips drive the fractal, the dial and the ring together. While the fractal is opaque, it
 * switches off the drawing of the scene's "sky" object. The emitters are no part of the clips and
 * are handed to the caller.
 */
#include "scenes/play/field_sky.h"

#include "platform/engine/scene.h"
#include "play/field/bgctrl_script.h"
#include "scenes/kit/drivers.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/effects/gem_effect.h"
#include "scenes/play/field_orders.h"

namespace quill {
namespace {

/// Covers a screen of any shape, however it is turned.
constexpr Vec2 kSkySize{17, 17};
constexpr float kRingSize = 13;

/// Saves drawing the night sky while its own object hides that completely.
class Eclipse : public Component {
 private:
  // Looked up anew each time the fractal is shown. If there is no such object, `showNight` does
  // nothing.
  void onEnable() override { night_ = scene().findByName("sky"); }
  // A hidden fractal gets no more frame calls, so the night sky has to be brought back here.
  void onDisable() override { showNight(true); }
  // During a fade the fractal is see-through and both skies must be drawn. The night goes out once
  // alpha has reached 1.
  void onParticles() override { showNight(object().alpha < 1); }

  void showNight(bool shown) const {
    if (night_) night_->alpha = shown ? 1 : 0;
  }

  Handle<GameObject> night_;
};

/// Turns its object at a rate that clips can change.
class Turntable : public Component {
 public:
  float degreesPerSecond = 0;

 private:
  // At 4 degrees per second a full turn takes 90 seconds, at the zone pace of -24 it takes 15.
  void onUpdate() override { object().rotation.z += degreesPerSecond * kFrameTime; }
};

/// In sectors, so that nothing is drawn in its empty middle.
GameObject& addDial(GameObject& parent) {
  constexpr int kSectors = 12;
  GameObject& dial = parent.addChild("dial");
  dial.order = field_order::kDecoration;
  for (int i = 0; i < kSectors; ++i) {
    GameObject& arm = dial.addChild("sector");
    // Each arm turns about the dial's centre and carries its picture 2.725 out, so the arms'
    // angles alone spread the sectors in a circle, 30 degrees apart. A width of 1.65 is a little
    // more than a twelfth of the circle there, about 1.43, so that neighbours join.
    arm.rotation.z = 360.f * float(i) / kSectors;
    kit::light(arm, "field/dial_sector", {0, 2.725f}, {1.65f, 0.8f}, kit::kGold);
  }
  return dial;
}

GameObject& addFractal(GameObject& parent) {
  // The image and its controller share this one material. With a copy each, the controller would
  // have no hold on what is drawn.
  const auto material = std::make_shared<Material>(Material{.shader = "fractal"});
  GameObject& fractal = parent.addChild("fractal");
  fractal.order = field_order::kZoneSky;
  fractal.add<Image>({.size = kSkySize, .material = material});
  auto& control = fractal.add<controlMandelbrot>(material);
  control.maxShape = 1;
  control.speed = 0.45f;
  fractal.add<Turntable>().degreesPerSecond = 4;
  fractal.add<Eclipse>();
  return fractal;
}

/// A wave of all colours that sweeps the screen as the sky changes.
RingController& addRing(GameObject& parent) {
  const auto material = std::make_shared<Material>(Material{.shader = "ring"});
  GameObject& ring = parent.addChild("ring");
  ring.order = field_order::kEffect;
  ring.add<Image>({.size = Vec2(kRingSize), .blend = Blend::kAdd, .material = material});
  auto& control = ring.add<RingController>(material);
  control.blur = 0.12f;
  return control;
}

// Both looks passed in have `playOnEnable` off, so whoever holds the emitter has to start it.
ParticleSystem& addEmitter(GameObject& parent, std::string name, ParticleLook look) {
  GameObject& emitter = parent.addChild(std::move(name));
  emitter.order = field_order::kDecoration;
  return emitter.add<ParticleSystem>(std::move(look));
}

/// The opening, the change to zone mode and the way back.
void animateSky(GameObject& sky, GameObject& fractal, GameObject& dial, RingController& ring) {
  GameObject& band = ring.object();

  // The turntable is added once, as this lambda is made. The copies in the three clips all refer
  // to that same component.
  const auto setPace = [&turntable = dial.add<Turntable>()](float pace) {
    turntable.degreesPerSecond = pace;
  };
  // The band is 0.02 wide. The clips keep the radius between 0.05 and 0.88, so the inner edge
  // stays above zero.
  const auto setRadius = [&ring](float radius) {
    ring.innerRad = radius - 0.02f;
    ring.outerRad = radius;
  };
  // Negative, so the dial turns against the fractal, whose rate is 4.
  constexpr float kCalmPace = -1.5f;
  constexpr float kZonePace = -24;
  constexpr float kCalmAlpha = 0.36f;
  constexpr float kSweep = 0.65f;

  auto& control = sky.add<BgctrlScript>();
  auto& animator = sky.add<Animator>();
  // Needs no trigger. It ends in the calm state, with the dial at `kCalmAlpha` and `kCalmPace` and
  // the fractal hidden, which is what "zone" takes for granted.
  animator.state("opening", Clip()
                                .hide(fractal, 0)
                                .hide(band, 0)
                                .fade(dial, 0, kCalmAlpha, {0, 0.9f})
                                .scale(dial, 0.8f, 1, {0, 1.2f})
                                .tween(-60, kCalmPace, {0, 1.5f}, setPace));
  // The fades start from fixed values and not from what is on the screen, so they have to match
  // the ends of "opening" and "night". The pace is the exception: it leaps to -200 and settles at
  // `kZonePace`.
  animator
      .state("zone", Clip()
                         .show(fractal, 0)
                         .show(band, 0)
                         .fade(fractal, 0, 1, {0, 0.4f})
                         .fade(band, 1, 0, {0.3f, kSweep, Ease::kIn})
                         .hide(band, kSweep)
                         .fade(dial, kCalmAlpha, 0.9f, {0, 0.4f})
                         .tween(0.05f, 0.88f, {0, kSweep, Ease::kLinear}, setRadius)
                         .tween(-200, kZonePace, {0, 1.2f}, setPace))
      .on("start", {"opening", "night"});
  // Runs the zone's values backwards, with the ring closing from 0.88 to 0.05. The fractal is
  // hidden and its calculation stopped at 0.7, when its fade is over; any earlier would show as a
  // jump.
  animator
      .state("night", Clip()
                          .sound("zoneEnd", 0)
                          .fade(fractal, 1, 0, {0, 0.7f, Ease::kInOut})
                          .show(band, 0)
                          .fade(band, 0, 0.7f, {0, kSweep, Ease::kWave})
                          .fade(dial, 0.9f, kCalmAlpha, {0, 0.7f})
                          .tween(0.88f, 0.05f, {0, kSweep, Ease::kLinear}, setRadius)
                          .tween(kZonePace, kCalmPace, {0, 0.7f}, setPace)
                          .hide(fractal, 0.7f)
                          .call(0.7f, control, &BgctrlScript::stopCalc)
                          .hide(band, kSweep))
      .on("end", {"zone"});
}

}  // namespace

FieldSky buildFieldSky(GameObject& root, Vec2 centre) {
  GameObject& sky = root.addChild("bgCtrl", centre);
  GameObject& fractal = addFractal(sky);
  GameObject& dial = addDial(sky);
  animateSky(sky, fractal, dial, addRing(sky));

  return {.bgCtrl = sky,
          .normalP = addEmitter(sky, "normalP",
                                {.sprite = "fx/dot",
                                 .colours = {withAlpha(kit::kGold, 0.7f), withAlpha(kit::kViolet, 0.8f)},
                                 .rate = 7,
                                 .playOnEnable = false,
                                 .radius = {3, 5},
                                 .speed = {-0.55f, -0.25f},
                                 .life = {3, 4.5f},
                                 .size = {0.05f, 0.12f},
                                 .fadeIn = 0.3f}),
          .zoneP = addEmitter(sky, "zoneP",
                              {.sprite = "fx/streak",
                               .colours = rainbow(),
                               .rate = 55,
                               .playOnEnable = false,
                               .radius = {2.3f, 2.9f},
                               .speed = {2.5f, 5.5f},
                               .life = {0.5f, 0.9f},
                               .size = {0.05f, 0.1f},
                               .endSize = 1.6f,
                               .fadeIn = 0.25f,
                               .streak = 9})};
}

}  // namespace quill
