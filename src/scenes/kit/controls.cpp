/*
 * Builds a screen's touch controls as objects with children, and adds small components that poll a
 * control every frame. Buttons share one path: pressable puts the Button on the object and an
 * empty face below it, PressFeedback scales and dims only that face, and the other button builders
 * hang pictures and labels on it. Scroll lists and text fields get a component that reads the view
 * or the input and adjusts a decoration. The builders return references, which are valid only
 * while those objects exist.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "platform/audio/audio_output.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {
namespace {

class PressFeedback : public Component {
 public:
  PressFeedback(Button& button, GameObject& face) : button_(button), face_(face) {}

 private:
  // Drops any half-finished spring or fade, so a button that is switched on again appears at rest
  // at once.
  void onEnable() override {
    size_ = 1;
    velocity_ = 0;
    face_->scale = Vec3(1);
    face_->alpha = restingAlpha();
  }

  void onUpdate() override {
    const bool held = button_->held();
    // Compares with the previous frame, so the sound plays once per press and not on every frame
    // of a hold.
    if (held && !wasHeld_) platform().audio.playEffect("press");
    wasHeld_ = held;

    // A spring that overshoots once. A small button sinks further than a large one.
    const float sunk = 1 - std::min(0.1f, 22 / std::max(button_->size.x, button_->size.y));
    // Runs once per update without a time factor, so the frame rate sets its pace. With sunk at
    // 0.9 the size goes 1, 0.969, 0.928, 0.894: past the target on the third frame, then back.
    velocity_ = (velocity_ + ((held ? sunk : 1) - size_) * 0.5f) * 0.62f;
    size_ += velocity_;
    face_->scale = Vec3(size_);
    // At 0.06 a frame, the way from 1 down to 0.4 takes ten frames.
    face_->alpha += std::clamp(restingAlpha() - face_->alpha, -0.06f, 0.06f);
  }

  float restingAlpha() const { return button_->interactable ? 1 : 0.4f; }

  Ref<Button> button_;
  Ref<GameObject> face_;
  bool wasHeld_ = false;
  float size_ = 1;
  float velocity_ = 0;
};

class ScrollThumb : public Component {
 public:
  ScrollThumb(ScrollView& view, Image& thumb) : view_(view), thumb_(thumb) {}

 private:
  void onUpdate() override {
    const float track = view_->size.y - 40;
    // Disables the image alone. This component sits on the same object and has to keep updating to
    // bring the thumb back once the content outgrows the view.
    thumb_->setEnabled(view_->range() > 0);
    if (view_->range() <= 0) return;
    // A view 840 high has a track of 800; with content of 1600 the thumb is 420 high.
    thumb_->size.y = track * view_->size.y / view_->contentHeight;
    // The clamp keeps the thumb on its track when the offset lies outside the range. In that
    // example it travels from y = 190 at the top to -190 at the end.
    const float share = std::clamp(view_->offset() / view_->range(), 0.f, 1.f);
    object().position.y = (0.5f - share) * (track - thumb_->size.y);
  }

  Ref<ScrollView> view_;
  Ref<Image> thumb_;
};

/// Shows its object while the field takes the keys.
class FocusGlow : public Component {
 public:
  explicit FocusGlow(TextInput& input) : input_(input) {}

 private:
  // Covers a fifth of the remaining way each frame: 0, 0.2, 0.36, 0.488.
  void onUpdate() override { object().alpha += ((input_->focused() ? 1.f : 0.f) - object().alpha) * 0.2f; }

  Ref<TextInput> input_;
};

}  // namespace

Pressable pressable(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return pressable(parent.addChild(std::move(name), at), size);
}

Pressable pressable(GameObject& object, Vec2 size) {
  // Sits on the object and not on the face, so the touch area does not shrink as the face sinks.
  Button& touch = object.add<Button>(Vec2{std::max(size.x, kTouchHeight), std::max(size.y, kTouchHeight)});
  GameObject& face = object.addChild("face");
  object.add<PressFeedback>(touch, face);
  return {object, face, touch};
}

TextButton button(GameObject& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style) {
  const bool gold = style == ButtonStyle::kGold;
  const Pressable base = pressable(parent, std::move(name), at, size);
  if (gold) picture(base.face, "light/gold_glow", {0, 0}, size * Vec2(1.5f, 2.2f));
  Image& ground = picture(base.face, gold ? "ui/pill_gold" : "ui/pill", {0, 0}, size);
  ground.border = 90;
  // Box and type follow the height up to a cap. At 460 x 120 the box is 394 wide and the type
  // 50.4; from a height of about 181 the type stays at 76.
  Text& text = label(base.face, "label", {0, 1},
                     {.box = {size.x - std::min(size.y * 0.55f, 70.f), size.y * 0.82f},
                      .size = std::min(size.y * 0.42f, 76.f),
                      .colour = gold ? kInk : kIvory,
                      .font = Font::kSerifBold});
  return {base, ground, text};
}

TextButton button(GameObject& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style,
                  const Localized& row) {
  const TextButton added = button(parent, std::move(name), at, size, style);
  localize(added.label, row);
  return added;
}

IconButton roundButton(GameObject& parent, std::string name, Vec2 at, const Sprite& icon, float diameter) {
  const Pressable base = pressable(parent, std::move(name), at, Vec2(diameter));
  picture(base.face, "ui/disc", {0, 0}, Vec2(diameter));
  return {base, picture(base.face, icon, {0, 0}, Vec2(diameter * 0.58f))};
}

Slider& slider(GameObject& parent, std::string name, Vec2 at, float width) {
  constexpr float kKnob = 76;
  GameObject& object = parent.addChild(std::move(name), at);
  Image& fill = gauge(object, "track", {0, 0}, {width, 32}, kGold);
  GameObject& knob = picture(object, "ui/knob", {0, 0}, Vec2(kKnob)).object();
  // The knob is centred on the track's ends at either extreme, so the touch area is one knob wider
  // than the travel to take in both overhanging halves.
  return object.add<Slider>(
      {.size = {width + kKnob, kTouchHeight}, .travel = width, .knob = knob, .fill = fill});
}

ScrollList scrollList(GameObject& parent, std::string name, Vec2 at, Vec2 size, float contentHeight) {
  GameObject& object = parent.addChild(std::move(name), at);
  GameObject& content = object.addChild("content");
  auto& view = object.add<ScrollView>({.size = size, .content = content, .contentHeight = contentHeight});
  // The height of 0 is a placeholder that ScrollThumb replaces as it updates.
  Image& thumb = picture(object, "ui/bar", {size.x / 2 - 8, 0}, {8, 0}, withAlpha(kGold, 0.6f));
  thumb.border = 20;
  thumb.object().add<ScrollThumb>(view, thumb);
  return {view, content};
}

TextField textField(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  GameObject& object = well(parent, std::move(name), at, size);
  const Vec2 box = size - Vec2(50, 16);
  Text& placeholder = label(object, "placeholder", {0, 0}, caption(box));
  Text& typed = label(object, "typed", {0, 0}, {.box = box, .size = 64, .colour = kIvory, .wrap = false});
  auto& input = object.add<TextInput>({.size = size, .label = typed, .placeholder = placeholder});

  // FocusGlow fades this holder while the blink below works on the light's own object, so the two
  // never write the same alpha.
  GameObject& focus = object.addChild("focus", {0, -size.y / 2});
  focus.add<FocusGlow>(input);
  picture(focus, "ui/hairline", {0, 0}, {size.x, 8});
  blink(light(focus, "fx/glow", {0, 0}, {size.x, 60}, withAlpha(kGold, 0.7f)).object(),
        {.lowestAlpha = 0.3f, .period = 1.2f});
  return {input, placeholder};
}

}  // namespace quill::kit
