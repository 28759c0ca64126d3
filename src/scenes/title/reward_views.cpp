/*
 * Builds the title's views of its coin rewards: the video button, the speech bubble, the pop-up
 * under the balance and the full banner. The builders make objects and return references to them
 * for scripts to use; nothing here decides when a reward is due. The pop-up and the banner start
 * switched off. The banner's clips have an animator layer of their own: a trigger opens it,
 * titleScript is called after kBannerTime, and "rewardEnd" takes it away.
 */
#include "scenes/title/reward_views.h"

#include "menus/title/title_script.h"
#include "online/ad_controller_script.h"
#include "platform/audio/audio_source.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr float kBannerTime = 1.9f;

// Unwrapped and set left to right, so that signs and digits keep their order on one line even when
// the language is Arabic.
TextStyle figures(Vec2 box, float size, Colour colour) {
  return kit::heading(box, size).coloured(colour).unwrapped().leftToRight();
}

}  // namespace

VideoButton addVideoButton(GameObject& parent, Vec2 at, adControllerScript& ads) {
  constexpr Vec2 kSize{440, 96};
  constexpr Vec2 kIconAt{-162, 0};
  constexpr Vec2 kTextAt{36, 0};

  GameObject& waiting = kit::pill(parent, "videoWait", at, kSize);
  kit::picture(waiting, "icons/video", kIconAt, Vec2(64), withAlpha(kit::kMist, 0.6f));
  Text& countdown = kit::label(waiting, "countdown", kTextAt, figures({240, 70}, 46, kit::kMist));

  const kit::Pressable watch = kit::pressable(parent, "watchVideo", at, kSize);
  watch.button.onTap(ads, &adControllerScript::showAdTest);
  kit::pill(watch.face, "ground", {0, 0}, kSize);
  kit::blink(kit::light(watch.face, "fx/glow", kIconAt, Vec2(170), withAlpha(kit::kMint, 0.5f)).object(),
             {.lowestAlpha = 0.2f, .period = 2});
  kit::picture(watch.face, "icons/video", kIconAt, Vec2(64));
  Text& text = kit::label(watch.face, "text", kTextAt, kit::caption({310, 76}, 31).coloured(kit::kIvory));

  // Hung on the button's object rather than its face, with a touch area of the button's size, so
  // the mask and its spinner lie over the whole button.
  Image& mask = kit::picture(watch.object, "ui/pill", {0, 0}, kSize, withAlpha(kit::kMist, 0.8f));
  mask.border = 90;
  mask.object().name = "mask";
  mask.object().add<TouchArea>(watch.button.size);
  kit::spin(kit::picture(mask.object(), "ui/spinner", {0, 0}, Vec2(70)).object(), -1);
  return {{.adCash = ads, .mrObj = watch.object, .mrMask = mask.object(), .rewardTimerTxt = countdown}, text};
}

BonusMarker addBonusMarker(GameObject& parent, Vec2 tip) {
  GameObject& marker = parent.addChild("bonusMarker", tip);
  // A child of the marker, so that the bobbing moves the bubble and not the marker. At (140, -100)
  // and 400 x 200, it spans x from -60 to 340 and y from -200 to 0: its upper edge is level with
  // the tip.
  GameObject& bubble = marker.addChild("bubble", {140, -100});
  kit::bob(bubble, {.height = 12, .period = 1.3f});
  kit::picture(bubble, "title/bubble", {0, 0}, {400, 200});
  kit::picture(bubble, "title/gift", {-138, -14}, Vec2(96));
  const TextStyle style = kit::caption({258, 140}, 32).coloured(kit::kIvory).unwrapped();
  Text& text = kit::label(bubble, "text", {46, -15}, style);
  kit::glitter(bubble, {-138, -10}, {.area = {100, 110}, .starSize = 56, .perSecond = 3});
  return {marker, text};
}

RewardCount::Setup addRewardPopUp(GameObject& parent, Vec2 at) {
  GameObject& popUp = parent.addChild("addCoins", at);
  popUp.setActive(false);
  // The coins go almost straight up, at 84 to 96 degrees, for 0.42 seconds at a speed of 230 to
  // 280: about 97 to 118 units before they are gone.
  popUp.addChild("rising", {-110, -10})
      .add<ParticleSystem>({.sprite = "ui/coin",
                            .blend = Blend::kNormal,
                            .rate = 14,
                            .area = {50, 20},
                            .direction = {84, 96},
                            .speed = {230, 280},
                            .life = 0.42f,
                            .size = {34, 46},
                            .fadeIn = 0.3f,
                            .fadeOut = 0.3f});
  Text& text = kit::label(popUp, "text", {32, 0}, figures({260, 80}, 60, kit::kMint).outlined(5));
  Clip appear;
  playOnEnable(popUp, kit::popIn(appear, popUp, 0));
  // The sound source hangs on the parent: on the pop-up it would be switched off together with it.
  return {.addCoins = popUp,
          .addText = text,
          .coinGetSE = parent.addChild("coinGetSE").add<AudioSource>({.sound = "coinGetSE"})};
}

RewardBanner addRewardBanner(GameObject& parent) {
  GameObject& view = parent.addChild("rewardBanner");
  view.setActive(false);
  view.order = kit::kPopupOrder;
  kit::cover(view, withAlpha(kit::kNight, 0.82f));

  GameObject& prize = view.addChild("prize", {0, 120});
  kit::rays(prize, {0, 0}, 560, withAlpha(kit::kGold, 0.55f));
  // Gravity turns the shower round: a coin sent straight up at 1300 climbs 1300 * 1300 / 3800,
  // about 445, in 0.68 seconds, and falls for the rest of its 1.1 to 1.5 seconds.
  prize.addChild("shower").add<ParticleSystem>({.sprite = "ui/coin",
                                                .blend = Blend::kNormal,
                                                .burst = 18,
                                                .rate = 16,
                                                .direction = {50, 130},
                                                .speed = {700, 1300},
                                                .gravity = {0, -1900},
                                                .life = {1.1f, 1.5f},
                                                .size = {50, 96},
                                                .fadeOut = 0.3f,
                                                .spin = {-240, 240}});
  kit::sway(kit::picture(prize, "ui/coin", {0, 0}, Vec2(270)).object(), {.degrees = 28, .period = 1.6f});
  kit::firework(prize, 420, kit::kGold);
  GameObject& ribbon = kit::pill(prize, "ribbon", {0, -290}, {920, 160});
  return {view, prize, kit::label(ribbon, "text", {0, 2}, figures({800, 120}, 80, kit::kPaleGold))};
}

void addRewardClips(Animator& animator, const RewardBanner& banner, titleScript& title) {
  GameObject& view = banner.view;
  // The two announcements differ only in the method called at the start. `show` is listed first,
  // so that the view is on for that method. Nothing in the clip itself leads on to "rewardEnd":
  // that trigger has to be set, or the banner stays.
  const auto announce = [&](void (titleScript::*opening)()) {
    return Clip()
        .show(view, 0)
        .call(0, title, opening)
        .fade(view, 0, 1, {0, 0.25f})
        .scale(banner.prize, 0.4f, 1, {0, 0.45f, Ease::kOutBack})
        .call(kBannerTime, title, &titleScript::rewardedEndCalc)
        // It outlasts its event, so that no frame takes taps before "rewardEnd" has begun.
        .lasting(kBannerTime + 0.1f)
        .blockingTaps();
  };
  Animator::Layer& layer = animator.layer("Reward");
  layer.state("get150QC", announce(&titleScript::get150QcCalc)).on("get150QC");
  layer.state("rewardStart", announce(&titleScript::rewardSECalc)).on("rewardStart");
  // The view is switched off just as the fade ends. The next announcement fades it in from 0, so
  // no alpha has to be restored here.
  layer.state("rewardEnd", Clip().fade(view, 1, 0, {0, 0.3f}).hide(view, 0.3f).blockingTaps())
      .on("rewardEnd");
}

}  // namespace quill
