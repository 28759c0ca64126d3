/*
 * Makes the festive parts of the result: laurels, a new-record marker, a level-up effect and a
 * rank-up dialog. The marker and the dialog are built once with their clip tied to being enabled,
 * so the caller starts them by switching them on, while the level-up effect is a template for
 * repeated use. Bursts that belong to a moment within a clip are placed in objects made by `cue`,
 * which the clip switches on at that time.
 */
#include "scenes/result/celebrations.h"

#include "data/texts/common_texts.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/login/player_portrait.h"
#include "scenes/texts/result_texts.h"

namespace quill {
namespace {

// Shared by the marker and the front of the level-up effect, which leaves the effect's rays at
// their ordinary order.
constexpr int kCelebrationOrder = 20;

/// Keeps another object on for as long as its own is.
class AlsoShows : public Component {
 public:
  // The other object is switched off straight away, since the component may be added to an object
  // that is already off, as the new-record marker is, and then no `onDisable` would do it.
  explicit AlsoShows(GameObject& other) : other_(other) { other.setActive(false); }

 private:
  void onEnable() override { other_->setActive(true); }
  void onDisable() override { other_->setActive(false); }

  Ref<GameObject> other_;
};

void gemDust(GameObject& parent, Vec2 at, Range direction) {
  parent.addChild("gemDust", at)
      .add<ParticleSystem>(
          {.sprite = "result/confetti",
           .blend = Blend::kNormal,
           .colours = {kit::kGold, kit::kPaleGold, kit::kRose, kit::kIce, kit::kMint, kit::kViolet},
           .burst = 46,
           .direction = direction,
           .speed = {400, 2300},
           .drag = 2.4f,
           .gravity = {0, -760},
           .life = {1.6f, 2.8f},
           .size = {24, 50},
           .fadeOut = 0.3f,
           .angle = {0, 360},
           .spin = {-420, 420}});
}

/// Adds to `clip`: something that is off, to be filled by the caller, goes on at `time`.
GameObject& cue(Clip& clip, GameObject& parent, Vec2 at, float time) {
  GameObject& object = parent.addChild("cue", at);
  object.setActive(false);
  // `setActive` covers the time before the clip first runs. Hiding at 0 switches the object off
  // again on a replay, so that showing it counts as a fresh start for the bursts inside.
  clip.hide(object, 0).show(object, time);
  return object;
}

}  // namespace

void addLaurels(GameObject& parent, Vec2 at, Laurels laurels) {
  const auto gap = laurels.gap;
  const auto height = laurels.height;
  const auto angle = laurels.angle;
  for (const float side : {-1.f, 1.f}) {
    GameObject& mirror = parent.addChild("laurel", at + Vec2(side * gap, 0));
    // A scale of -1 mirrors the left branch. The tilt is set on the picture inside the mirror, so
    // one and the same angle leans the two branches in opposite directions.
    mirror.scale.x = side;
    kit::picture(mirror, "result/laurel", {0, 0}, {height / 2, height}).object().rotation.z = -angle;
  }
}

NewRecordMarker addNewRecordMarker(GameObject& parent, Vec2 at, GameObject& radiance) {
  constexpr float kLanding = 0.22f;
  GameObject& root = parent.addChild("newRecord", at);
  root.setActive(false);
  root.order = kCelebrationOrder;
  root.add<AlsoShows>(radiance);

  // `stamp` and `breathing` are separate because the clip scales the one and the pulse scales the
  // other. On a single object the two would overwrite each other.
  GameObject& stamp = root.addChild("stamp");
  kit::glitter(stamp, {0, 0}, {.area = {860, 190}, .starSize = 90, .perSecond = 12});
  GameObject& breathing = stamp.addChild("breathing");
  kit::pulse(breathing, {.peakScale = 1.035f, .period = 1.4f});
  Text& text = kit::ribbon(breathing, "ui/ribbon_rose");

  // The stamp shrinks from 2.4 to 0.86 by 0.22. The second track then begins at 0.75, and this
  // small jump is the squash of the landing, from which it springs back to 0.86 by 0.9.
  Clip clip = Clip()
                  .sound("newRecord", 0)
                  .fade(stamp, 0, 1, {0, 0.12f})
                  .scale(stamp, 2.4f, 0.86f, {0, kLanding, Ease::kIn})
                  .scale(stamp, 0.75f, 0.86f, {kLanding, 0.9f, Ease::kOutElastic});
  GameObject& landing = cue(clip, root, {0, 0}, kLanding);
  kit::firework(landing, 420, kit::kGold);
  // The two directions mirror each other about 90 degrees: 180 - 85 = 95 and 180 - 35 = 145. Dust
  // from the left thus leans to the right, and the other way round.
  gemDust(landing, {-520, -420}, {35, 85});
  gemDust(landing, {520, -420}, {95, 145});
  // These cues follow at steps of 0.25, up to 1.3. Each `cue` adds to `clip`, so all of them have
  // to come before the clip is handed over below.
  kit::firework(cue(clip, root, {-360, -110}, 0.55f), 210, kit::kRose);
  kit::firework(cue(clip, root, {370, -60}, 0.8f), 230, kit::kIce);
  kit::firework(cue(clip, root, {-250, 90}, 1.05f), 190, kit::kMint);
  kit::firework(cue(clip, root, {290, -250}, 1.3f), 200, kit::kGold);
  playOnEnable(root, clip);
  // The ribbon's text is returned without words, for the caller to fill in.
  return {root, text};
}

Template levelUpEffect(GameObject& medal, GameObject& covered, float bannerX) {
  // The template keeps references to `medal` and `covered`, which therefore have to live as long
  // as it is used. `bannerX` is copied.
  return kit::effect("levelUp", 1.9f, [&medal, &covered, bannerX](GameObject& effect) {
    GameObject& rays = kit::rays(effect, {0, 0}, 330, withAlpha(kit::kMint, 0.9f));
    GameObject& front = effect.addChild("front");
    front.order = kCelebrationOrder;
    kit::firework(front, 300, kit::kMint);

    GameObject& banner = front.addChild("banner", {bannerX, 0});
    kit::localize(kit::ribbon(banner, "ui/ribbon_mint"), texts::kLevelUp);
    kit::glitter(banner, {0, 0}, {.area = {640, 120}, .starSize = 90, .perSecond = 14});

    // The clip also moves objects outside the effect. `covered` makes way for the banner by 0.1
    // and is back only between 1.35 and 1.6, so the effect must last at least that long or
    // `covered` stays invisible. The last track ends at 1.8, within the 1.9 given above.
    playOnEnable(effect, Clip()
                             .scale(medal, 1.6f, 1, {0, 0.8f, Ease::kOutElastic})
                             .scale(rays, 0.2f, 1, {0, 0.4f})
                             .fade(rays, 1, 0, {0.9f, 1.8f})
                             .scale(banner, 0.2f, 0.9f, {0, 0.35f, Ease::kOutBack})
                             .move(banner, {bannerX, 0}, {bannerX, 70}, {1.0f, 1.5f, Ease::kIn})
                             .fade(banner, 1, 0, {1.1f, 1.5f})
                             .fade(covered, 1, 0, {0, 0.1f})
                             .fade(covered, 0, 1, {1.35f, 1.6f}));
  });
}

RankUpDisplay addRankUpDisplay(GameObject& canvas, systemScript& store) {
  // The moment of impact is a constant of `RankUpDisplay`, so other code can time itself by it.
  // The times in the clip below are counted from it.
  constexpr float kStrike = RankUpDisplay::kStrikeTime;
  constexpr Vec2 kRankPlace{0, 50};
  const kit::Popup popup = kit::dialog(canvas, "rankUp", {900, 1060});
  GameObject& card = popup.card;

  GameObject& rays = kit::rays(card, kRankPlace, 440, withAlpha(kit::kGold, 0.55f));
  GameObject& banner = card.addChild("banner", {0, 520});
  kit::localize(kit::ribbon(banner, "ui/ribbon_rose"), texts::kRankUp);
  playerPortrait(card, store, {0, 325}, 170);

  GameObject& wreath = card.addChild("wreath", kRankPlace);
  addLaurels(wreath, {0, 0}, {.gap = 285, .height = 400, .angle = 0});
  const TextStyle figures = kit::heading({440, 290}, 220).unwrapped();
  // Both ranks start in the same place and without text. The new one is kept invisible by the clip
  // until just before the strike.
  Text& newRank = kit::label(card, "newRank", kRankPlace, figures.outlined(5));
  Text& oldRank = kit::label(card, "oldRank", kRankPlace, figures.coloured(kit::kMist));
  GameObject& arrow = card.addChild("arrow", {0, -135});
  GameObject& chevron = kit::picture(arrow, "icons/next", {0, 0}, Vec2(80)).object();
  chevron.rotation.z = 90;
  kit::bob(chevron, {.height = 14, .period = 0.9f});

  const kit::TextButton close =
      kit::button(card, "close", {0, -405}, {460, 124}, kit::ButtonStyle::kGold, texts::kClose);

  // The old rank stands where the new one will, and is pushed down by it.
  const Span stepDown{kStrike - 0.3f, kStrike, Ease::kInOut};
  // The old rank takes 0.3 to step down and shrink, and the new one drops in during the last 0.15
  // of that, so both come to rest exactly at the strike. The close button follows 0.2 later.
  Clip clip = Clip()
                  .move(oldRank.object(), kRankPlace, {0, -235}, stepDown)
                  .scale(oldRank.object(), 1, 0.4f, stepDown)
                  .fade(newRank.object(), 0, 1, {kStrike - 0.15f, kStrike})
                  .scale(newRank.object(), 3, 1, {kStrike - 0.15f, kStrike, Ease::kIn})
                  .scale(rays, 0, 1, {kStrike, kStrike + 0.5f})
                  .lasting(kStrike + 0.5f)
                  .blockingTaps();
  kit::popIn(clip, wreath, kStrike);
  kit::popIn(clip, arrow, kStrike);
  kit::popIn(clip, close.object, kStrike + 0.2f);
  // The burst and the dust wait in a cue for the strike, so they go off as the new rank lands.
  GameObject& strike = cue(clip, card, kRankPlace, kStrike);
  kit::firework(strike, 480, kit::kGold);
  gemDust(strike, {-480, -200}, {50, 90});
  gemDust(strike, {480, -200}, {90, 130});
  playOnEnable(card, clip);
  return {popup.root, oldRank, newRank, close.button};
}

}  // namespace quill
