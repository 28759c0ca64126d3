/*
 * Makes the effects that celebrate a gem's level-up, a broken cap and a filled slot. The first two
 * are templates made by celebration: each new instance triggers its parent's animator, has its
 * builder add particles and words, and plays the resulting clip. The slot effect is instead a
 * lasting object that the caller switches on.
 */
#include "scenes/customize/celebrations.h"

#include <algorithm>

#include "data/texts/common_texts.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/texts/customize_texts.h"

namespace quill::customize {
namespace {

/// Over the neighbouring panels, under every popup.
constexpr int kEffectOrder = 20;
/// How far from the middle a panel's gem can be and still have room for a wide line of text.
constexpr float kRoomyX = 250;

// The name serves both the effect and the animator's trigger, so the two must match. The lambda
// keeps name and sound as bare pointers, which therefore have to outlive the template, as string
// literals do.
Template celebration(const char* name, float seconds, const char* sound, void (*build)(GameObject&, Clip&)) {
  return kit::effect(name, seconds, [=](GameObject& effect) {
    effect.order = kEffectOrder;
    // The effect must be placed directly under an object that has an Animator.
    effect.parent()->get<Animator>().setTrigger(name);
    Clip clip = Clip().sound(sound, 0);
    build(effect, clip);
    playOnEnable(effect, clip);
  });
}

GameObject& addWords(GameObject& effect, const Localized& row, Vec2 box, float size) {
  GameObject& words =
      kit::label(effect, "words", {0, 0}, kit::heading(box, size).outlined(6).unwrapped(), row).object();
  words.order = kEffectOrder;
  return words;
}

void buildLevelUp(GameObject& effect, Clip& clip) {
  kit::firework(effect, 150, kit::kMint);
  // The longest-lived chevron lasts 0.95 s, just within the effect's one second.
  effect.addChild("chevrons", {0, -110})
      .add<ParticleSystem>({.sprite = "customize/chevron",
                            .colours = {kit::kMint, kit::kPaleGold},
                            .burst = 14,
                            .area = {220, 150},
                            .direction = 90,
                            .speed = {200, 420},
                            .life = {0.6f, 0.95f},
                            .size = {36, 64},
                            .fadeIn = 0.15f});
  GameObject& words = addWords(effect, texts::kLevelUp, {270, 70}, 48);
  // The words rise from 20 to 105 above the gem and begin to fade at 0.6 s, while still moving.
  // They are gone at 0.9 s, before the effect ends.
  clip.move(words, {0, 20}, {0, 105}, {0, 0.8f})
      .scale(words, 0.4f, 1, {0, 0.25f, Ease::kOutBack})
      .fade(words, 1, 0, {0.6f, 0.9f});
}

void buildCapBreak(GameObject& effect, Clip& clip) {
  // The case sinks into the dark. Twice the cover, as it is centred on a gem anywhere on the page.
  GameObject& veil =
      kit::picture(effect, {}, {0, 0}, 2.f * Canvas::kCover, withAlpha(kit::kNight, 0.72f)).object();
  // Dark from 0.2 s to 1.2 s and clear again at 1.65 s, shortly before the effect's 1.7 s are
  // over, so the veil does not vanish with a jump.
  clip.fade(veil, 0, 1, {0, 0.2f}).fade(veil, 1, 0, {1.2f, 1.65f});
  GameObject& rays = kit::rays(effect, {0, 0}, 480, kit::kGold);
  clip.scale(rays, 0.2f, 1, {0, 0.5f}).fade(rays, 1, 0, {0.9f, 1.6f});
  kit::firework(effect, 340, kit::kGold);
  // The delays of 0.12 s and 0.24 s send the two rings out one after the other, the wider one
  // last.
  kit::shockRing(effect, {.radius = 520, .colour = kit::kRose, .delay = 0.12f});
  kit::shockRing(effect, {.radius = 700, .colour = kit::kPaleGold, .delay = 0.24f});

  GameObject& links = effect.addChild("links");
  links.order = kEffectOrder;
  links.add<ParticleSystem>({.sprite = "customize/link",
                             .blend = Blend::kNormal,
                             .burst = 20,
                             .radius = {20, 70},
                             .speed = {350, 850},
                             .drag = 1.5f,
                             .gravity = {0, -1300},
                             .life = {0.8f, 1.3f},
                             .size = {34, 48},
                             .fadeOut = 0.3f,
                             .angle = {0, 360},
                             .spin = {-500, 500}});

  // The words of an outer panel move inwards, to stay on the screen.
  const float panelX = effect.parent()->parent()->position.x;
  // The shift is relative to the panel. A panel at 400 is clamped to 250, which gives -150, so the
  // words end at 250 on the page; a panel at -100 lies within the limits and gives 0.
  const float x = std::clamp(panelX, -kRoomyX, kRoomyX) - panelX;
  GameObject& words = addWords(effect, kCapBroken, {480, 100}, 72);
  // Starts at the gem's middle and drifts sideways by that shift while dropping to 165 below it.
  clip.move(words, {0, -60}, {x, -165}, {0, 0.4f})
      .scale(words, 0, 1, {0.05f, 0.45f, Ease::kOutBack})
      .fade(words, 1, 0, {1.3f, 1.6f});
}

}  // namespace

Template levelUpEffect() { return celebration("levelUp", 1, "gemLevelUp", buildLevelUp); }

// A longer clip needs a longer time here too: the last movement in buildCapBreak ends at 1.65 s.
Template capBreakEffect() { return celebration("capBreak", 1.7f, "capBreak", buildCapBreak); }

GameObject& addSlotEffect(GameObject& parent, std::string name, Colour colour, bool heard) {
  GameObject& effect = parent.addChild(std::move(name));
  // Off while it is being built, so that nothing plays until the caller switches it on.
  effect.setActive(false);
  effect.order = kEffectOrder;
  kit::firework(effect, 150, colour);
  // Hides itself after a second, which leaves it ready to be switched on again.
  Clip clip = Clip().hide(effect, 1);
  // With heard false the burst is silent, so a caller that starts several at once can let just one
  // sound.
  if (heard) clip.sound("starSE", 0);
  playOnEnable(effect, clip);
  return effect;
}

}  // namespace quill::customize
