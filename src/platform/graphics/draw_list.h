#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/gem_look.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text_style.h"

namespace quill {

class Camera;
class GameObject;

enum class Blend { kNormal, kAdd };

/// Which part of a picture a fill amount below 1 keeps.
enum class Fill { kFromLeft, kFromRight, kFromBottom, kClockwiseFromTop };

/// A picture stretched over a rectangle around the origin.
struct QuadShape {
  const Sprite* sprite;
  Vec2 size;
  Blend blend = Blend::kNormal;
  /// The corners, this many of the picture's own units square, keep their size and the rest stretches.
  /// Where `size` has no room for them they shrink evenly.
  float border = 0;
  Fill fill = Fill::kFromLeft;
  float fillAmount = 1;
  const Material* material = nullptr;
};

/// Plain text, never markup. The style's colour is already in the command's.
struct TextShape {
  std::string_view text;
  const TextStyle* style;
  std::string_view locale;
  /// A bar after the last character.
  bool caret = false;
};

/// A gem of radius 1 around the origin, its table towards -z.
struct GemShape {
  const GemLook* look;
  /// 0 to 1: how far it is lit from within, towards white.
  float flash = 0;
  /// Only its outline, filled with the command's colour.
  bool silhouette = false;
  Blend blend = Blend::kNormal;
};

struct DrawCommand {
  std::variant<QuadShape, TextShape, GemShape> shape;
  /// From the shape's units to the world.
  Mat4 transform;
  /// Multiplies the shape's own colours.
  Colour colour;
  /// In pixels from the bottom left.
  std::optional<Rect> clip;
  int order;
  const GameObject* source;
};

/// One frame's picture, back to front. It points into the scene and holds until the next frame.
class DrawList {
 public:
  std::vector<DrawCommand> commands;
  Mat4 viewProjection{1};
  /// The size of the picture in pixels.
  Vec2 screenSize{0, 0};
  float reflectionIntensity = 1;
  /// Seconds since the start, for shaders.
  double time = 0;
};

/// What an object inherits from its ancestors, and where its components put their shapes.
class DrawContext {
 public:
  DrawList* list = nullptr;
  const GameObject* object = nullptr;
  Mat4 world{1};
  float alpha = 1;
  int order = 0;
  std::optional<Rect> clip;

  /// Steps down to a child.
  void descend(const GameObject& child, const Camera& camera);

  template <class Shape>
  void add(const Shape& shape, const Mat4& transform, Colour colour) {
    colour.a *= alpha;
    if (colour.a > 0) list->commands.push_back({shape, transform, colour, clip, order, object});
  }
};

}  // namespace quill
