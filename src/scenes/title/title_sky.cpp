#include "scenes/title/title_sky.h"

#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "play/drivers/drivers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "screens/title/thunder.h"

namespace quill {
namespace {

struct Bolt {
  const char* sprite;
  const char* sound;
  Vec2 at;
  Colour colour;
};

constexpr std::array<Bolt, Thunder::kTriggers.size()> kBolts{{
    {"title/bolt1", "kaminariA_SE", {-350, 480}, rgb(0xc8ecff)},
    {"title/bolt2", "kaminariB_SE", {360, 470}, rgb(0xe2ccff)},
    {"title/bolt3", "kaminariC_SE", {-190, 520}, rgb(0xfff0cc)},
}};

struct FloatingGem {
  int id;
  Vec2 at;
  float radius;
  float period;
};

constexpr FloatingGem kFloatingGems[] = {
    {2, {-410, 430}, 46, 5.3f}, {1, {-300, 560}, 26, 4.1f}, {6, {-485, 310}, 22, 6.1f},
    {5, {420, 400}, 42, 4.7f},  {3, {445, 640}, 28, 5.9f},  {0, {340, 520}, 20, 3.7f},
};

void addClouds(GameObject& sky, const Sprite& bank, float y, Colour colour, float widthsPerSecond) {
  Image& clouds = kit::picture(sky, bank, {0, y}, {Canvas::kCover.x, 480}, colour);
  clouds.material = std::make_shared<Material>(Material{.shader = "scroll"});
  clouds.object().add<uvScrollScript>(widthsPerSecond);
}

/// A stroke, a weaker return stroke and the afterglow.
Clip strike(GameObject& lightning) {
  return Clip()
      .show(lightning, 0)
      .keys({{0, 0}, {0.04f, 1}, {0.16f, 0.35f}, {0.24f, 0.9f}, {0.9f, 0, Ease::kOut}},
            [&lightning](float alpha) { lightning.alpha = alpha; })
      .hide(lightning, 0.9f);
}

void addThunder(GameObject& sky) {
  GameObject& storm = sky.addChild("thunder");
  auto& animator = storm.add<Animator>();
  animator.state("calm");
  const auto addBolt = [&](std::size_t kind) -> AudioSource& {
    const Bolt& bolt = kBolts.at(kind);
    const char* trigger = Thunder::kTriggers.at(kind);
    GameObject& lightning = storm.addChild(trigger, bolt.at);
    lightning.setActive(false);
    kit::light(lightning, "fx/glow", {0, 220}, {1700, 1500}, withAlpha(bolt.colour, 0.4f));
    kit::light(lightning, bolt.sprite, {0, 0}, {500, 900}, bolt.colour);
    animator.state(trigger, strike(lightning)).on(trigger);
    return storm.add<AudioSource>({.sound = bolt.sound});
  };
  storm.add<Thunder>({.thunderCash = animator, .kaminariSE = {addBolt(0), addBolt(1), addBolt(2)}});
}

}  // namespace

void addTitleSky(GameObject& parent) {
  GameObject& sky = parent.addChild("weather");
  addClouds(sky, "title/clouds_far", 760, withAlpha(rgb(0x8f7ce0), 0.4f), 0.006f);
  addThunder(sky);
  addClouds(sky, "title/clouds_near", 90, withAlpha(rgb(0xb484e0), 0.5f), 0.013f);

  for (const FloatingGem& gem : kFloatingGems) {
    GameObject& drift = sky.addChild("floatingGem", gem.at);
    kit::bob(drift, gem.radius * 0.6f, gem.period);
    drift.add<BillBoard>();
    kit::sway(kit::gem(drift, {0, 0}, gem.radius, gem.id).object(), 26, gem.period * 1.4f);
  }
}

}  // namespace quill
