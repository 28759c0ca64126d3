#include "scenes/play/effects/popups.h"

#include <algorithm>

#include "numbers/digit_script.h"
#include "numbers/get_time_script.h"
#include "platform/animation/animator.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/field_orders.h"

namespace quill {
namespace {

constexpr float kScoreSeconds = 1.1f;
constexpr float kTimeSeconds = 1.7f;

/// Above this a popup would float under the HUD.
constexpr float kHighestStart = 2.9f;

/// Plays down the score of a single gem, which is known only after the popup has been made.
class ModestWhenSmall : public Component {
 private:
  static constexpr int kSmallScore = 20;

  void onStart() override {
    if (object().get<digitScript>().num >= kSmallScore) return;
    object().scale *= 0.7f;
    object().order = field_order::kSmallPopup;
  }
};

struct Drift {
  float seconds;
  Vec2 from;
  /// How far it drifts upwards.
  float rise;
  /// The size that it springs up to.
  float scale;
};

/// A child that springs up, drifts upwards and fades.
GameObject& floater(GameObject& popup, Drift drift) {
  const auto seconds = drift.seconds;
  auto from = drift.from;
  const auto rise = drift.rise;
  const auto scale = drift.scale;
  popup.order = field_order::kScorePopup;
  GameObject& floating = popup.addChild("floating");
  from.y -= std::max(0.f, popup.position.y - kHighestStart);
  playOnEnable(floating, Clip()
                             .scale(floating, 0, scale, {0, 0.25f, Ease::kOutBack})
                             .move(floating, from, from + Vec2(0, rise), {0, seconds})
                             .fade(floating, 1, 0, {seconds - 0.3f, seconds, Ease::kIn}));
  return floating;
}

}  // namespace

Template scorePopupTemplate() {
  return kit::effect("PointObj", kScoreSeconds, [](GameObject& popup) {
    constexpr int kPlaces = 6;
    GameObject& digitRoot =
        floater(popup, {.seconds = kScoreSeconds, .from = {0, -0.3f}, .rise = 0.55f, .scale = 1})
            .addChild("digitRoot");
    popup.add<digitScript>(
        {.digitRoot = digitRoot,
         .digits =
             kit::digitRow(digitRoot, {0, 0},
                           {.places = kPlaces, .pitch = digitScript::kPitch, .colour = kit::kPaleGold})});
    popup.add<ModestWhenSmall>();
    popup.scale = Vec3(0.85f);
  });
}

Template timePopupTemplate() {
  return kit::effect("GetTimeObj", kTimeSeconds, [](GameObject& popup) {
    // Above the score that the same burst shows. The row is laid out around the places that the plus sign
    // takes.
    GameObject& floating =
        floater(popup, {.seconds = kTimeSeconds, .from = {0, 0.35f}, .rise = 0.7f, .scale = 2});
    GameObject& row = floating.addChild("row", {0.47f, -0.114f});
    const auto glyph = [&row](const Sprite& sprite, float x) -> Image& {
      return kit::picture(row, sprite, {x, 0.114f}, kit::digitSize(0.145f), kit::kIce);
    };
    glyph("digits/point", -0.405f);
    popup.add<GetTimeScript>(
        {.plusPlace = glyph("digits/plus", GetTimeScript::kPlusX).object(),
         .digits = {{glyph("digits/0", -0.3f), glyph("digits/0", -0.51f), glyph("digits/0", -0.65f)},
                    kit::digitSprites()}});
  });
}

}  // namespace quill
