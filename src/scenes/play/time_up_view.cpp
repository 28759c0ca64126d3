/*
 * Builds the veil, the banner, the offer card and the END button once and returns them in a
 * `TimeUpView`. Its methods each make a new clip over those same objects for the caller to put
 * into an animator: `arrive` brings them in, `reward` reveals the button for playing on, and
 * `leave` takes everything but the veil away. Because the objects are reused, each arrival sets
 * again what an earlier clip may have changed.
 */
#include "scenes/play/time_up_view.h"

#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/hud.h"
#include "scenes/texts/play_texts.h"

namespace quill {
namespace {

/// The buttons come this long after the banner, so that a finger that is still tracing hits none.
constexpr float kButtonsTime = 0.9f;
// The video button, its mask and the button for playing on share this place and size, so each
// covers the others exactly.
constexpr Vec2 kOfferButtonAt{0, -205};
constexpr Vec2 kOfferButtonSize{720, 148};

/// "+8" beside an hourglass.
GameObject& prize(GameObject& card) {
  GameObject& prize = card.addChild("extraText", {0, 175});
  kit::rays(prize, {0, 0}, 230, withAlpha(kit::kIce, 0.35f));
  kit::bob(kit::picture(prize, "hud/hourglass", {-105, -4}, {116, 145}).object(),
           {.height = 8, .period = 2.4f});
  kit::label(prize, "seconds", {70, 0},
             {.box = {230, 190},
              .size = 150,
              .colour = kit::kIce,
              .font = Font::kSerifBold,
              .outline = 4,
              .locale = "en"},
             "+" + std::to_string(int(ContinueOffer::kExtraSeconds)));
  return prize;
}

GameObject& videoMask(GameObject& card) {
  GameObject& mask = card.addChild("rewardedMask", kOfferButtonAt);
  mask.add<Image>(
      {.sprite = "ui/pill", .size = kOfferButtonSize, .colour = withAlpha(kWhite, 0.86f), .border = 60});
  // The mask has a touch area as large as the video button, so that taps land on the mask while it
  // is on.
  mask.add<TouchArea>(kOfferButtonSize);
  kit::spin(kit::picture(mask, "ui/spinner", {0, 0}, Vec2(96)).object(), -1.2f);
  return mask;
}

}  // namespace

TimeUpView buildTimeUpView(GameObject& page, GameObject& adObj) {
  // The veil is a child of the page and not of `timeUp`, which lets it stay when `leave()` fades
  // and hides the rest.
  GameObject& veil = page.addChild("veil");
  veil.order = -1;
  kit::cover(veil, withAlpha(kit::kNight, 0.72f));

  GameObject& object = page.addChild("timeUp");
  object.setActive(false);
  const Banner banner(object, "timeUpBanner", kFieldCentre, texts::kTimeUp, kit::kPaleGold);

  GameObject& card = kit::panel(object, "offer", {0, -20}, {900, 680});
  GameObject& extraText = prize(card);
  Text& line = kit::label(card, "enchoText", {0, -20}, kit::body({760, 150}, 50));

  const auto video = kit::button(card, "video", kOfferButtonAt, kOfferButtonSize, kit::ButtonStyle::kGold);
  kit::picture(video.face, "icons/video", {-270, 0}, Vec2(88), kit::kInk);
  // Makes room for the icon: centred at -270 and 88 wide, it ends at -226, and a box 480 wide
  // centred at 46 begins at -194.
  video.label.object().position.x = 46;
  video.label.style.box = {480, 104};
  GameObject& mask = videoMask(card);

  const auto extraStart = kit::button(card, "extraStart", kOfferButtonAt, kOfferButtonSize,
                                      kit::ButtonStyle::kGold, texts::kPlayOn);
  // The END button belongs to `object` and not to the card, so it can be shown while the card is
  // hidden. Its place here is provisional, since `arrive` moves it.
  const auto end = kit::button(object, "end", {0, 0}, {520, 136});

  return {.object = object,
          .veil = veil,
          .banner = banner,
          .card = card,
          .offer = {.endButton = end.object,
                    .rewardedButton = video.object,
                    .rewardedMask = mask,
                    .extraStartButton = extraStart.object,
                    .extraText = extraText,
                    .enchoText = line,
                    .extraTimeText = video.label,
                    .endText = end.label,
                    .adObj = adObj},
          .video = video.button,
          .end = end.button,
          .extraStart = extraStart.button};
}

Clip TimeUpView::arrive(bool withOffer) const {
  // With the offer, the banner and the button make way for the card, which spans from -360 to 320:
  // they rest at 470 and -480. Without it they move together, to 190 and -70.
  const Vec2 bannerRest{0, withOffer ? 470 : 190};
  const Vec2 endRest{0, withOffer ? -480 : -70};
  GameObject& endButton = *offer.endButton;

  // The fade from 1 to 1 changes nothing on a first arrival. It restores the alpha that `leave()`
  // brought to 0, without which a second arrival would be invisible.
  Clip clip = Clip().show(veil, 0).fade(veil, 0, 1, {0, 0.5f}).show(object, 0).fade(object, 1, 1, {0, 0.1f});
  banner.open(clip, 0);
  clip.move(banner.object(), kFieldCentre, bannerRest,
            {kButtonsTime - 0.2f, kButtonsTime + 0.15f, Ease::kInOut});
  // The card is hidden in both cases, so one left on by an earlier arrival does not show up in an
  // ending without the offer.
  clip.hide(card, 0);
  if (withOffer)
    kit::popIn(clip.show(card, kButtonsTime).sound("panelOpen", kButtonsTime), card, kButtonsTime);
  // The button rises from 1.0 to 1.3, after the card has begun to pop in at 0.9. It starts 60
  // below its rest, for example at -540 for -480.
  const Span rise{kButtonsTime + 0.1f, kButtonsTime + 0.4f};
  clip.show(endButton, 0).fade(endButton, 0, 1, rise).move(endButton, endRest - Vec2(0, 60), endRest, rise);
  return clip.blockingTaps();
}

Clip TimeUpView::reward() const {
  Clip clip = Clip().scale(*offer.extraText, 1, 1.35f, {0, 0.6f, Ease::kPulse});
  // The button pops in at the place of the video button.
  return kit::popIn(clip, *offer.extraStartButton, 0);
}

Clip TimeUpView::leave() const {
  // Callers time their next step by this 0.25, so a longer fade here has to be matched there.
  return Clip().fade(object, 1, 0, {0, 0.25f}).hide(object, 0.25f).blockingTaps();
}

}  // namespace quill
