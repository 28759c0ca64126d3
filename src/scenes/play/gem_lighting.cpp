#include "scenes/play/gem_lighting.h"

#include <algorithm>

#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"
#include "scenes/kit/palette.h"
#include "scenes/play/effects/gem_effect.h"

namespace quill {
namespace {

/// The share of the way to a new state that is made in each frame.
constexpr float kResponse = 0.3f;
/// Over the gems that a chain cannot reach. It is the colour of dusk: grey would turn them to mud.
constexpr Colour kShadow = rgb(0x8a7ab4);

void approach(float& value, bool on) {
  const float target = on ? 1 : 0;
  value = std::abs(target - value) < 0.01f ? target : value + (target - value) * kResponse;
}

}  // namespace

void GemLighting::onCreate() {
  gem_ = object().get<tumType>();
  field_ = parts_.field->get<tumScript>();
}

void GemLighting::onEnable() {
  glow = {};
  shadow_ = lit_ = held_ = arrived_ = 0;
}

void GemLighting::onAnimate() {
  const tumType& gem = *gem_;
  const bool lit = gem.nearFlag || gem.flashingFlag;
  const bool held = gem.flashingFlag || gem.mergeFlag;
  // On a tall screen a gem respawns in sight.
  approach(arrived_, true);
  approach(lit_, lit);
  approach(held_, held);
  approach(shadow_, !lit && !held && (field_->chain1.tracing() || field_->chain2.tracing()));

  // In the last moments before it bursts it swells and turns white.
  const float strain = std::max(0.f, gem.burstProgress() - 0.9f) * 10;
  parts_.body->scale = Vec3(arrived_ + 0.07f * held_ + 0.12f * strain * strain);

  const Colour shade = glm::mix(kWhite, kShadow, shadow_);
  parts_.mesh->colour = parts_.stone->colour = shade;
  // A gem that the finger may take next is the brightest on the field.
  const float candidate = lit_ * (1 - held_);
  parts_.mesh->flash = std::min(
      1.f, glow.pulse + glow.blink + glow.heat + 0.06f * held_ + 0.24f * candidate + 0.7f * strain * strain);
  if (parts_.litRim->shown() != gem.GemNum) {
    parts_.litRim->show(gem.GemNum);
    parts_.chainRim->show(gem.GemNum);
  }
  // The rims keep their width on a gem of any size.
  const float scale = object().scale.x;
  parts_.litRim->radius = parts_.mesh->radius + 0.05f / scale;
  parts_.chainRim->radius = parts_.mesh->radius + 0.06f / scale;

  // A raw stone is dull, but what it holds shines out around it.
  const Colour light = gem.isRawStone() ? kit::kGold : lightOfGem(gem.GemNum);
  const float shine = (gem.isRawStone() ? 0.9f : 0.5f) * (1 - shadow_) + 0.5f * lit_ + glow.blink;
  parts_.aura->colour = withAlpha(light, std::min(shine, arrived_));
  showFuse(light);
}

void GemLighting::showFuse(Colour light) {
  const bool waiting = gem_->mNum >= kPlainBurstCount && !gem_->zoneFlag;
  parts_.fuse->colour = withAlpha(glm::mix(light, kWhite, 0.65f), waiting ? 1 - held_ : 0);
  parts_.fuse->fillAmount = 1 - gem_->burstProgress();
}

}  // namespace quill
