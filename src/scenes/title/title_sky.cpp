#include "scenes/title/title_sky.h"

#include <glm/ext/matrix_transform.hpp>

#include "menus/title/thunder.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/drivers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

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

/// A band of clouds as wide as the sky, that drifts to the left and comes round again: the picture's right
/// part at the left end of the band, and its left part after it. Upright and untinted, they are drawn with
/// the sky as one sheet, in a fraction of what a repeating texture through a material would cost; their
/// colour is in the picture for that reason.
class DriftingClouds : public Component {
 public:
  /// `widthsPerSecond`: how fast they drift, in widths of the bank.
  DriftingClouds(Sprite bank, float widthsPerSecond)
      : bank_(std::move(bank)), widthsPerSecond_(widthsPerSecond) {}

 private:
  static constexpr Vec2 kSize{Canvas::kCover.x, 450};

  void onUpdate() override {
    const double widths = engine().time() * widthsPerSecond_;
    shift_ = float(widths - std::floor(widths)) * kSize.x;
  }

  void onDraw(DrawContext& context) const override {
    const float shown = 1 - shift_ / kSize.x;
    const auto add = [&](float x, Fill fill, float amount) {
      const QuadShape piece{.sprite = &bank_, .size = kSize, .fill = fill, .fillAmount = amount};
      if (amount > 0) context.add(piece, glm::translate(context.world, Vec3(x, 0, 0)), kWhite);
    };
    add(-shift_, Fill::kFromRight, shown);
    add(kSize.x - shift_, Fill::kFromLeft, 1 - shown);
  }

  Sprite bank_;
  float widthsPerSecond_;
  float shift_ = 0;
};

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
  sky.addChild("clouds_far", {0, 745}).add<DriftingClouds>("title/clouds_far", 0.006f);
  addThunder(sky);
  sky.addChild("clouds_near", {0, 75}).add<DriftingClouds>("title/clouds_near", 0.013f);

  for (const FloatingGem& gem : kFloatingGems) {
    GameObject& drift = sky.addChild("floatingGem", gem.at);
    kit::bob(drift, {.height = gem.radius * 0.6f, .period = gem.period});
    drift.add<BillBoard>();
    kit::sway(kit::gem(drift, {0, 0}, gem.radius, gem.id).object(),
              {.degrees = 26, .period = gem.period * 1.4f});
  }
}

}  // namespace quill
