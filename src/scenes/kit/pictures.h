#pragma once

// The things that are only looked at. Each function adds one child to `parent`, centred on `at`.

#include <array>

#include "platform/engine/game_object.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "scenes/kit/palette.h"

namespace quill::kit {

Image& picture(GameObject& parent, const Sprite& sprite, Vec2 at, Vec2 size, Colour colour = kWhite);
/// A picture that adds its light to what lies beneath.
Image& light(GameObject& parent, const Sprite& sprite, Vec2 at, Vec2 size, Colour colour);

/// Gold-rimmed dark glass with ornamented corners, for cards and dialogs.
GameObject& panel(GameObject& parent, std::string name, Vec2 at, Vec2 size);
/// The same glass, plain, for read-outs and cells.
GameObject& plate(GameObject& parent, std::string name, Vec2 at, Vec2 size);
/// A plate with round ends.
GameObject& pill(GameObject& parent, std::string name, Vec2 at, Vec2 size);
/// A dark hollow in a panel, for lists and fields.
GameObject& well(GameObject& parent, std::string name, Vec2 at, Vec2 size);
/// Not a child: fills the whole screen around `object`, which is on a canvas, with one colour.
void cover(GameObject& object, Colour colour);
/// A gold hairline with a lozenge in the middle.
void divider(GameObject& parent, Vec2 at, float width);

/// A hollow track and the bar in it. Returns the bar: set its `fillAmount`.
Image& gauge(GameObject& parent, std::string name, Vec2 at, Vec2 size, Colour colour = kMint);

struct StarRow {
  int count;
  /// Of each star.
  float size;
};

/// A centred row of gold stars.
GameObject& stars(GameObject& parent, Vec2 at, StarRow look);
/// The rows of one to four stars in one place, all switched off.
std::array<Ref<GameObject>, 4> gradeStars(GameObject& parent, Vec2 at, float size);

/// A gem with a halo of its own colour, which follows `GemView::show`.
GemView& gem(GameObject& parent, Vec2 at, float radius, int id = GemView::kNothing);

}  // namespace quill::kit
