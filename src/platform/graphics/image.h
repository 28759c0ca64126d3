#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/graphics/draw_list.h"

namespace quill {

struct ImageLook {
  Sprite sprite;
  /// Around the object, in its own units.
  Vec2 size{1, 1};
  Colour colour = kWhite;
  Blend blend = Blend::kNormal;
  /// See `QuadShape::border`.
  float border = 0;
  Fill fill = Fill::kFromLeft;
  float fillAmount = 1;
  std::shared_ptr<Material> material;
};

/// A picture, on the field or on a canvas. Every field may be changed at any time.
class Image : public Component, public ImageLook {
 public:
  using Setup = ImageLook;

  explicit Image(Setup setup) : ImageLook(std::move(setup)) {}

 private:
  void onDraw(DrawContext& context) const override;
};

}  // namespace quill
