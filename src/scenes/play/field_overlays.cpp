#include "scenes/play/field_overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "play/clock/time_script.h"
#include "play/field/tum_script.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/banner.h"
#include "scenes/play/field_orders.h"
#include "scenes/play/hud.h"
#include "scenes/texts/play_texts.h"

namespace quill {
namespace {

/// In the play root's terms: behind all gems, and between the gems and those that are raised.
constexpr int kBehindGemsOrder = field_order::kGemGlow - 1;
constexpr int kDimOrder = field_order::kGemLabel + 1;

GameObject& layerAt(GameObject& page, std::string name, int order) {
  GameObject& layer = page.addChild(std::move(name));
  layer.order = order - kHudOrder;
  return layer;
}

/// A child whose units are those of a 9:16 screen, for what has to fit the field on a screen of any shape.
GameObject& fieldSized(GameObject& parent) {
  constexpr float kUnitsPerFieldUnit = 200;
  GameObject& child = parent.addChild("fieldSized");
  kit::everyFrame(child,
                  [&child, &parent] { child.scale = 1.f / (kUnitsPerFieldUnit * parent.worldScale()); });
  return child;
}

/// In the last seconds the screen's edges glow red; each cue is a heartbeat with the second that is left.
Clip countdown(GameObject& page, GameObject& field, GameObject& clock, GameObject& clockView) {
  constexpr Colour kAlarm = rgb(0xff2a55);
  GameObject& alarm = layerAt(page, "lastSeconds", kBehindGemsOrder);
  GameObject& edges =
      kit::light(alarm, "hud/vignette", {0, 0}, Canvas::kCover, withAlpha(kAlarm, 0.8f)).object();
  constexpr float kBetweenBeats = 0.4f;
  edges.alpha = kBetweenBeats;
  kit::fadeWith(alarm, 0.5f, [&field, &clock] {
    return clock.get<timeScript>().nowTime <= timeScript::kCountdownFrom && !field.get<tumScript>().endFlag;
  });

  GameObject& beat = page.addChild("countDown", kFieldCentre);
  beat.alpha = 0;
  GameObject& dial = kit::light(beat, "hud/dial", {0, 0}, Vec2(1040), kAlarm).object();
  // The numeral keeps clear of the gems, which the player needs to see now more than ever.
  GameObject& second = beat.addChild("second", Vec2(0, -760) - kFieldCentre);
  kit::light(second, "fx/glow", {0, 0}, Vec2(560), kAlarm);
  Image& numeral = kit::picture(second, "digits/0", {0, 0}, kit::digitSize(190), rgb(0xffe4e8));
  const auto showSecond = [&numeral, &clock] {
    const long left = std::lround(clock.get<timeScript>().nowTime);
    numeral.sprite = kit::digitSprites().at(std::size_t(std::clamp(left, 1L, 9L)));
  };
  return Clip()
      .call(0, showSecond)
      .fade(edges, 1, kBetweenBeats, {0, 0.8f})
      .fade(beat, 1, 0, {0.2f, 0.9f, Ease::kIn})
      .scale(second, 1.7f, 1, {0, 0.3f, Ease::kOutBack})
      .scale(dial, 1.18f, 1, {0, 0.4f})
      .turn(dial, 6, 0, {0, 0.3f, Ease::kOutBack})
      .scale(clockView, 1, 1.22f, {0, 0.45f, Ease::kPulse});
}

Clip dim(GameObject& page) {
  GameObject& veil = layerAt(page, "dim", kDimOrder);
  kit::cover(veil, withAlpha(kit::kNight, 0.68f));
  veil.alpha = 0;
  return Clip().fade(veil, 0, 1, {0, 0.15f}).fade(veil, 1, 0, {0.7f, 1, Ease::kInOut});
}

/// The sky goes out and the gems hang before an eclipse, for as long as the mode lasts.
Clip blackMode(GameObject& page, GameObject& field) {
  GameObject& night = layerAt(page, "blackMode", kBehindGemsOrder);
  kit::cover(night, rgb(0x020106, 0.93f));
  kit::fadeWith(night, 0.35f, [&field] { return field.get<tumScript>().blackFlag; });
  GameObject& eclipse = fieldSized(night).addChild("eclipse", kFieldCentre);
  kit::rays(eclipse, {0, 0}, 900, kit::kViolet);
  kit::light(eclipse, "fx/ring", {0, 0}, Vec2(1160), rgb(0xd8c2ff));
  kit::picture(eclipse, "hud/umbra", {0, 0}, Vec2(1000));
  return Clip().sound("blackMode", 0).scale(eclipse, 2.2f, 1, {0, 0.7f});
}

Clip zoneBanner(GameObject& page) {
  // Below the gems, as play goes on.
  const Banner banner(page, "zoneBanner", {0, -560}, texts::kZoneBanner, rgb(0xffc4f2));
  Clip clip;
  banner.open(clip, 0);
  banner.close(clip, 1.2f);
  return clip;
}

}  // namespace

void buildFieldOverlays(GameObject& page, Animator& animator, GameObject& field, GameObject& clock,
                        GameObject& clockView) {
  const auto onLayerOfItsOwn = [&animator](const char* trigger, Clip clip) {
    animator.layer(trigger).state(trigger, std::move(clip)).on(trigger);
  };
  onLayerOfItsOwn("dark", blackMode(page, field));
  onLayerOfItsOwn("countDown", countdown(page, field, clock, clockView));
  onLayerOfItsOwn("blackImgStart", dim(page));
  onLayerOfItsOwn("zoneStart", zoneBanner(page));
}

}  // namespace quill
