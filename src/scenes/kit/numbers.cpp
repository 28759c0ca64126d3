/*
 * Builds numbers out of digit pictures, as a plain row or as a display that is centred and kept
 * within a width. The display nests three objects: the outer one carries scoreScript, "fitted"
 * carries the scale, and the holder inside it is the script's subRoot. ShrinkToWidth reads the
 * holder's position to learn how wide the number is and scales its parent, so centring and fitting
 * do not overwrite each other.
 */
#include "scenes/kit/numbers.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {
namespace {

// The layout that scoreScript's centring is measured for.
constexpr float kFontSize = 69;
constexpr float kPitch = 38;
constexpr float kSeparatorWidth = 14.9f;
constexpr float kUnitsX = 166.9f;

// The x of a numeral's middle, where place 0 is the units. Every three places leave room for one
// separator: place 3 stands at 166.9 - 114 - 14.9 = 38.
float placeX(int place) {
  const int separators = place / 3;
  return kUnitsX - float(place) * kPitch - float(separators) * kSeparatorWidth;
}

/// Runs late in the frame, after whoever sent the number.
class ShrinkToWidth : public Component {
 public:
  ShrinkToWidth(GameObject& holder, float scale, float width)
      : holder_(holder), scale_(scale), width_(width) {}

 private:
  // The units digit's middle lies as far right of the centre as the leading one's lies left. Twice
  // that distance, plus half a numeral at both ends, is the whole width: a holder at x 0 needs
  // 371.8.
  void onAnimate() override {
    // The further the holder stands to the right, the more digits there are.
    const float needed = 2 * (holder_->position.x + kUnitsX) + kPitch;
    // Takes the smaller scale, so a short number is not blown up to fill the width.
    object().scale = Vec3(std::min(scale_, width_ / needed));
  }

  Ref<GameObject> holder_;
  float scale_;
  float width_;
};

}  // namespace

const DigitSprites& digitSprites() {
  static const DigitSprites sprites{"digits/0", "digits/1", "digits/2", "digits/3", "digits/4",
                                    "digits/5", "digits/6", "digits/7", "digits/8", "digits/9"};
  return sprites;
}

DigitRow digitRow(GameObject& parent, Vec2 at, const DigitRowLook& look) {
  const auto places = look.places;
  const auto pitch = look.pitch;
  const auto colour = look.colour;
  std::vector<Ref<Image>> images;
  images.reserve(places);
  for (int place = 0; place < places; ++place) {
    images.emplace_back(
        picture(parent, "digits/0", at - Vec2(float(place) * pitch, 0), digitSize(pitch), colour));
  }
  DigitRow row(std::move(images), digitSprites());
  row.show(0);
  return row;
}

scoreScript& number(GameObject& parent, std::string name, Vec2 at, const NumberLook& look) {
  const auto size = look.size;
  const auto width = look.width;
  const auto colour = look.colour;
  GameObject& object = parent.addChild(std::move(name), at);
  GameObject& fitted = object.addChild("fitted");
  GameObject& holder = fitted.addChild("subRoot");
  fitted.scale = Vec3(size / kFontSize);
  fitted.add<ShrinkToWidth>(holder, size / kFontSize, width);

  const auto glyph = [&](const Sprite& sprite, float x) -> Image& {
    return picture(holder, sprite, {x, 0}, digitSize(kPitch), colour);
  };
  // Halfway between two places: above place 2 that is (90.9 + 38) / 2 = 64.45.
  const auto separatorAbove = [&](int place) -> GameObject& {
    return glyph("digits/comma", (placeX(place) + placeX(place + 1)) / 2).object();
  };
  std::vector<Ref<Image>> places;
  places.reserve(scoreScript::kPlaces);
  for (int place = 0; place < scoreScript::kPlaces; ++place)
    places.emplace_back(glyph("digits/0", placeX(place)));
  return object.add<scoreScript>({.subRoot = holder,
                                  .digits = {std::move(places), digitSprites()},
                                  .point_1 = separatorAbove(2),
                                  .point_2 = separatorAbove(5)});
}

void fixNumber(scoreScript& number, int value) {
  playOnEnable(number.object(), Clip().set(0, [&number, value] { number.ScoreCalc(float(value)); }));
}

scoreScript& coinBalance(GameObject& parent, const std::string& name, Vec2 at, float width) {
  GameObject& plate = pill(parent, name + "Plate", at, {width, 96});
  picture(plate, "ui/coin", {-width / 2 + 50, 0}, Vec2(72));
  // On a plate 320 wide the number may span x -63 to 127, which clears the coin's right edge at
  // -74.
  return number(plate, name, {32, 0}, {.size = 52, .width = width - 130, .colour = kCoinGold});
}

}  // namespace quill::kit
