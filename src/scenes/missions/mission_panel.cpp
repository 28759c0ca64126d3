/*
 * Builds the mission plate, with the stars on the left and the mission text over its progress bar
 * on the right, and hands the pieces to one missionScript. That script also receives two effects
 * as recipes, built from the functions above it. Each effect plays its whole clip when enabled.
 * The one for a won star also fades the panel's own mission text, while the one for the next
 * mission animates only its own children.
 */
#include "scenes/missions/mission_panel.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/texts/missions_texts.h"

namespace quill {
namespace {

// The plate is 940 wide, from x -470 to 470. The star centres fall at -400, -322 and -244, and the
// mission column runs from -166 to 434, with the upright line between them at -186.
constexpr float kStarsX = -322;
constexpr float kStarSize = 78;
constexpr float kMissionX = 134;
constexpr float kMissionWidth = 600;

/// A great star falls into its place, a ribbon covers the mission until the next one shows, and the reward
/// drops out beneath it.
void buildStarWon(GameObject& effect, GameObject& text) {
  // The moment the star hits its place. The burst, the rays, the banner and the fading of the text
  // all start from it, while the later times in the clip are fixed and do not move with it.
  constexpr float kLanding = 0.25f;
  effect.order = 20;

  GameObject& rays = kit::rays(effect, {0, 0}, 230, withAlpha(kit::kGold, 0.8f));
  GameObject& star = kit::picture(effect, "ui/star", {0, 0}, Vec2(kStarSize)).object();
  GameObject& burst = effect.addChild("burst");
  // Kept off so that the firework waits for the clip to show it at the landing.
  burst.setActive(false);
  kit::firework(burst, 240, kit::kGold);

  // Turns the text's position into one measured from the effect's parent, which must therefore
  // exist already and share its own parent with the text. Under the middle star at {-322, -34},
  // the text at {134, 14} gives {456, 48}.
  const Vec2 overText = text.position - effect.parent()->position;
  GameObject& banner = effect.addChild("banner", overText);
  kit::localize(kit::ribbon(banner, "ui/ribbon_rose"), texts::kMissionClear);

  GameObject& reward = kit::pill(effect, "reward", {0, 0}, {270, 100});
  kit::picture(reward, "ui/coin", {-82, 0}, Vec2(74));
  kit::label(reward, "amount", {36, 2}, kit::heading({160, 80}, 58),
             '+' + std::to_string(kMissionRewardCoins));

  // The text is gone by 0.4 s, under the banner, and is back at 1.8 s as the banner leaves. It
  // belongs to the panel and not to the effect, so the clip must run at least that far or the
  // mission stays invisible. The reward fades last and ends at 2.9 s, just within the 3 s given
  // for this effect below.
  playOnEnable(effect, Clip()
                           .fade(star, 0, 1, {0, 0.1f})
                           .scale(star, 5, 1, {0, kLanding, Ease::kIn})
                           .turn(star, 144, 0, {0, kLanding, Ease::kIn})
                           .scale(star, 1, 1.5f, {kLanding, 0.9f, Ease::kPulse})
                           .show(burst, kLanding)
                           .scale(rays, 0, 1, {kLanding, 0.7f})
                           .fade(rays, 1, 0, {1.4f, 2.4f})
                           .scale(reward, 0, 1, {0.4f, 0.75f, Ease::kOutBack})
                           .move(reward, overText, overText - Vec2(0, 125), {0.4f, 0.9f})
                           .scale(banner, 0, 0.9f, {kLanding, 0.6f, Ease::kOutBack})
                           .fade(banner, 1, 0, {1.4f, 1.6f})
                           .fade(text, 1, 0, {kLanding, 0.4f})
                           .fade(text, 0, 1, {1.55f, 1.8f})
                           .fade(reward, 1, 0, {2.6f, 2.9f}));
}

/// A light wipes across the text as it changes.
void buildNextMission(GameObject& effect) {
  GameObject& veil = kit::light(effect, "fx/glow", {0, 0}, {900, 280}, kit::kIce).object();
  GameObject& comet = effect.addChild("comet");
  comet.add<ParticleSystem>({.sprite = "fx/spark",
                             .colours = {kit::kIce, kit::kIvory},
                             .rate = 110,
                             .trail = true,
                             .area = {20, 130},
                             .speed = {10, 70},
                             .life = {0.3f, 0.7f},
                             .size = {30, 70},
                             .endSize = 0.2f});
  // The comet crosses from x -300 to 300 and then only stops emitting. Sparks live up to 0.7 s, so
  // the last are gone by 1.15 s, within the 1.3 s given for this effect.
  playOnEnable(effect, Clip()
                           .fade(veil, 1, 0, {0, 0.6f})
                           .move(comet, {-kMissionWidth / 2, 0}, {kMissionWidth / 2, 0}, {0, 0.45f})
                           .set(0.45f, [&comet] { comet.get<ParticleSystem>().stop(); }));
}

}  // namespace

missionScript& addMissionPanel(GameObject& parent, Vec2 at, const Stage& stage, bool afterGame) {
  GameObject& panel = kit::plate(parent, "mission", at, kMissionPanelSize);
  GameObject& content = panel.addChild("content");
  // Until the panel has loaded, it still holds what it showed on the last visit.
  playOnEnable(content, Clip().fade(content, 0, 1, {0.12f, 0.3f}));

  kit::picture(content, "light/violet_glow", {kStarsX, -30}, {340, 170});
  // The line is drawn lying down, 170 by 6, and turned upright.
  kit::picture(content, "ui/hairline", {-186, 0}, {170, 6}).object().rotation.z = 90;
  const auto star = [&content](float place) -> Image& {
    return kit::picture(content, "ui/star_empty", {kStarsX + place * kStarSize, -34}, Vec2(kStarSize));
  };

  const TextStyle title = kit::heading({232, 62}, 36).unwrapped();
  const TextStyle description = kit::body({kMissionWidth, 124}, 40).unwrapped();
  // Made before the script's setup because the star effect needs its object too. That object is
  // captured by reference, so it has to live as long as the effect can be built.
  Text& info = kit::label(content, "infoText", {kMissionX, 14}, description);
  const auto starWon = [&text = info.object()](GameObject& effect) { buildStarWon(effect, text); };

  return panel.add<missionScript>({
      .sysObj = stage.system,
      .resultRoot = stage.result,
      .infoText = info,
      .dailyText = kit::label(content, "dailyText", {kStarsX, 46}, title),
      .progressBar = kit::gauge(content, "progress", {kMissionX, -70}, {kMissionWidth - 20, 22}, kit::kGold),
      .starImg = {star(-1), star(0), star(1)},
      .starOn = "ui/star",
      .starOff = "ui/star_empty",
      .clearEff = kit::effect("clearEff", 3, starWon),
      .updateEff = kit::effect("updateEff", 1.3f, buildNextMission),
      .missionClearSE = kit::sound("missionClearSE"),
      .afterGame = afterGame,
  });
}

}  // namespace quill
