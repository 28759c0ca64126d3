/*
 * Builds the pictures and glass surfaces from which screens are put together. Most of it rests on
 * two makers: panel, plate, pill and well hand their sprite and border to frame, while light,
 * divider and stars go through picture, and gauge uses both. A gem is the exception, with a halo
 * that draws itself from the state of the GemView beside it.
 */
#include "scenes/kit/pictures.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "scenes/kit/gem_looks.h"

namespace quill::kit {
namespace {

GameObject& frame(GameObject& parent, std::string name, Vec2 at, Vec2 size, const Sprite& sprite,
                  float border) {
  GameObject& object = parent.addChild(std::move(name), at);
  object.add<Image>({.sprite = sprite, .size = size, .border = border});
  return object;
}

// Draws the glow in the tint of whichever gem the view shows at that moment, so a later change of
// gem needs no call here.
class GemHalo : public Component {
 public:
  GemHalo(GemView& view, float size) : view_(view), size_(size) {}

 private:
  void onDraw(DrawContext& context) const override {
    const GemLook* look = view_->look();
    // Without a look there is no tint to draw with, and a view that is not running gets no glow
    // either.
    if (look == nullptr || !view_->running()) return;
    context.add(QuadShape{&sprite_, Vec2(size_), Blend::kAdd}, context.world, withAlpha(look->tint, 0.5f));
  }

  Ref<GemView> view_;
  Sprite sprite_ = "fx/glow";
  float size_;
};

}  // namespace

Image& picture(GameObject& parent, const Sprite& sprite, Vec2 at, Vec2 size, Colour colour) {
  return parent.addChild(sprite.name(), at).add<Image>({.sprite = sprite, .size = size, .colour = colour});
}

Image& light(GameObject& parent, const Sprite& sprite, Vec2 at, Vec2 size, Colour colour) {
  Image& image = picture(parent, sprite, at, size, colour);
  image.blend = Blend::kAdd;
  return image;
}

GameObject& panel(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return frame(parent, std::move(name), at, size, "ui/panel", 96);
}

GameObject& plate(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return frame(parent, std::move(name), at, size, "ui/plate", 40);
}

GameObject& pill(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return frame(parent, std::move(name), at, size, "ui/pill", 90);
}

GameObject& well(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return frame(parent, std::move(name), at, size, "ui/well", 32);
}

void cover(GameObject& object, Colour colour) {
  object.add<Image>({.size = Canvas::kCover, .colour = colour});
}

void divider(GameObject& parent, Vec2 at, float width) {
  picture(parent, "ui/hairline", at, {width, 8});
  picture(parent, "ui/lozenge", at, {72, 28});
}

Image& gauge(GameObject& parent, std::string name, Vec2 at, Vec2 size, Colour colour) {
  GameObject& track = frame(parent, std::move(name), at, size, "ui/track", 24);
  // The bar is smaller than its track by 8 units, or by a quarter of the height if that is less: a
  // track 16 high gets a bar 12 high.
  Image& bar = picture(track, "ui/bar", {0, 0}, size - std::min(8.f, size.y / 4), colour);
  bar.border = 20;
  return bar;
}

GameObject& stars(GameObject& parent, Vec2 at, StarRow look) {
  const auto count = look.count;
  const auto size = look.size;
  GameObject& row = parent.addChild("stars" + std::to_string(count), at);
  for (int i = 0; i < count; ++i) {
    // Subtracting half of count - 1 centres the row: three stars of size 100 stand at -90, 0 and
    // 90.
    picture(row, "ui/star", {(float(i) - float(count - 1) / 2) * size * 0.9f, 0}, Vec2(size));
  }
  return row;
}

// The index is one less than the number of stars, so element 0 is the row with one. The rows share
// a place, so a caller should switch on one at a time.
std::array<Ref<GameObject>, 4> gradeStars(GameObject& parent, Vec2 at, float size) {
  const auto row = [&](int count) -> GameObject& {
    GameObject& object = stars(parent, at, {.count = count, .size = size});
    object.setActive(false);
    return object;
  };
  return {row(1), row(2), row(3), row(4)};
}

GemView& gem(GameObject& parent, Vec2 at, float radius, int id) {
  // The halo is a sibling, so that it stays flat when the gem is turned.
  GameObject& holder = parent.addChild("jewel", at);
  GameObject& halo = holder.addChild("halo");
  GemView& view = holder.addChild("gem").add<GemView>({.catalogue = gemLook, .radius = radius});
  halo.add<GemHalo>(view, radius * 3.6f);
  view.show(id);
  // The view's object is the gem without its halo. To move or hide both, use its parent, the
  // "jewel".
  return view;
}

}  // namespace quill::kit
