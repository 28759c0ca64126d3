/*
 * Draws the scene into a list of commands and walks it in drawing order, then walks the object
 * tree for what the list does not tell: pictures that are switched off, and touch areas. Texts and
 * numerals become ink rectangles in pixels, which are held against the screen and against the ink
 * written since the last backdrop. Flaws gather in a set, so one that is found twice is told once,
 * and they come out sorted.
 */
#include "support/flaws.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "host/render/artwork.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_router.h"
#include "scenes/kit/palette.h"
#include "support/screenshot.h"

namespace quill::test {
namespace {

/// What is fainter than this is on its way in or out, and a backdrop that is denser starts a new layer.
constexpr float kHalfSeen = 0.45f;
/// The share of its picture that a numeral inks.
constexpr Vec2 kNumeralInk{0.7f, 0.62f};

bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.min) && outer.contains(inner.max);
}
// Rectangles that do not meet give an inverted one: 0 to 10 and 20 to 30 give 20 to 10, which
// isEmpty takes for empty.
Rect common(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
// No width or no height is empty too, so inks that merely touch at an edge do not overlap.
bool isEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }
Rect around(Vec2 size) { return {-size / 2.f, size / 2.f}; }

// The nearest object with a Canvas, beginning with the object itself, or null when there is none
// up to the root.
const GameObject* canvasOf(const GameObject* object) {
  while (object != nullptr && object->find<Canvas>() == nullptr) object = object->parent();
  return object;
}

// A missing glyph is told first and hides a size that is too small, so a text has one flaw at
// most.
std::optional<std::string> flawOf(std::string_view text, const TextFit& fit) {
  if (fit.missingGlyph) return fmt::format("no font has all of \"{}\"", text);
  if (!fit.readable) return fmt::format("\"{}\" shrinks to {:.0f}", text, fit.size);
  return std::nullopt;
}

class Inspection {
 public:
  explicit Inspection(const Scene& scene) : scene_(scene) {
    DrawList list;
    scene.draw(list);
    for (const DrawCommand& command : list.commands) {
      if (const auto* text = std::get_if<TextShape>(&command.shape)) checkText(command, *text);
      if (const auto* quad = std::get_if<QuadShape>(&command.shape)) checkQuad(command, *quad);
    }
    checkTree(scene.root());
  }

  std::set<std::string> flaws;

 private:
  /// A text, or one numeral of a number, in pixels.
  struct Writing {
    Rect ink;
    // A text belongs to the object that drew it, a numeral to that object's parent. The digits of
    // one number thus share an owner, and place does not hold them against each other.
    const GameObject* owner;
  };

  void report(const GameObject& where, std::string_view what) {
    flaws.insert(fmt::format("{}: {}", where.path(), what));
  }

  // All four corners are transformed, since under a rotation any of them may be the outermost. The
  // box starts inverted at infinity, so the first corner sets both of its ends.
  Rect onScreen(const DrawCommand& command, const Rect& local) const {
    Rect box{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
    for (const float x : {local.min.x, local.max.x}) {
      for (const float y : {local.min.y, local.max.y}) {
        const Vec2 corner = scene_.camera().worldToScreen(command.transform * glm::vec4(x, y, 0, 1));
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
      }
    }
    return command.clip ? common(box, *command.clip) : box;
  }

  void checkText(const DrawCommand& command, const TextShape& text) {
    if (text.text.empty()) return;
    const TextFit fit = measureText(text);
    if (const auto flaw = flawOf(text.text, fit)) report(*command.source, *flaw);
    place(command, fit.ink, *command.source);
  }

  // A numeral's ink is a centred part of its quad: 100 by 100 gives 70 by 62. Another quad empties
  // the layer only if it is dense, blends normally and, after clipping, covers the whole screen;
  // what was written before then lies behind it and can no longer be overlapped.
  void checkQuad(const DrawCommand& command, const QuadShape& quad) {
    checkSprite(*command.source, *quad.sprite);
    if (quad.sprite->name().starts_with("digits/")) {
      place(command, around(quad.size * kNumeralInk), *command.source->parent());
    } else if (quad.blend == Blend::kNormal && command.colour.a > kHalfSeen &&
               holds(onScreen(command, around(quad.size)), screen_)) {
      layer_.clear();
    }
  }

  /// The field's own numbers go where the gems go: only what is laid out is held to its place.
  void place(const DrawCommand& command, const Rect& localInk, const GameObject& owner) {
    // The clip is already applied, so text scrolled out of its window is empty and passes, and
    // text cut in part is judged by what is left of it.
    const Rect ink = onScreen(command, localInk);
    if (command.colour.a < kHalfSeen || isEmpty(ink) || canvasOf(&owner) == nullptr) return;
    if (!holds(screen_, ink)) report(owner, "leaves the screen");
    for (const Writing& other : layer_) {
      if (other.owner != &owner && !isEmpty(common(ink, other.ink)))
        report(owner, "overlaps " + other.owner->path());
    }
    layer_.push_back({ink, &owner});
  }

  void checkSprite(const GameObject& owner, const Sprite& sprite) {
    // Read once for the whole process, so files that appear later are not known. A sprite without
    // a name is not looked up.
    static const std::vector<std::string> names = artworkNames();
    static const std::set<std::string> files(names.begin(), names.end());
    if (!sprite.name().empty() && !files.contains(sprite.name()))
      report(owner, "no picture " + sprite.name());
  }

  /// Pictures are checked even where they are switched off.
  void checkTree(const GameObject& object) {
    if (const auto* image = object.find<Image>()) checkSprite(object, image->sprite);
    if (const auto* area = object.find<TouchArea>(); area != nullptr && reachable(*area)) checkTouch(*area);
    for (const auto& child : object.children()) checkTree(*child);
  }

  // Asks the router what lies at the middle of the area. One that is covered by another there gets
  // no touch, so checkTouch is not asked about it.
  bool reachable(const TouchArea& area) const {
    if (!area.running()) return false;
    const Vec2 middle = scene_.camera().worldToScreen(area.object().worldPosition());
    return scene_.touches().areaAt(middle) == &area;
  }

  void checkTouch(const TouchArea& area) {
    const GameObject& object = area.object();
    const auto* button = dynamic_cast<const Button*>(&area);
    if (button != nullptr && !button->bound()) report(object, "has no handler");
    // Dividing by the canvas's scale turns the world height into canvas units: 50 at a world scale
    // of 0.5, under a canvas scaled by 0.5, is 50 again. Rounding keeps a small float error from
    // deciding. The object needs a Canvas on it or above it.
    const float height = area.size.y * object.worldScale().y / canvasOf(&object)->scale.y;
    if (std::round(height) < kit::kTouchHeight) report(object, fmt::format("is only {:.0f} high", height));
  }

  const Scene& scene_;
  // Initialised from scene_, so it has to stay declared after it.
  Rect screen_{{0, 0}, scene_.camera().screenSize()};
  /// What has been written since the last backdrop.
  std::vector<Writing> layer_;
};

}  // namespace

std::optional<std::string> flawOf(const TextShape& text) { return flawOf(text.text, measureText(text)); }

std::vector<std::string> flawsOf(const Scene& scene) {
  const Inspection inspection(scene);
  return {inspection.flaws.begin(), inspection.flaws.end()};
}

}  // namespace quill::test
