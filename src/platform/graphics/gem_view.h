#pragma once

#include "platform/engine/component.h"
#include "platform/graphics/draw_list.h"

namespace quill {

/// The look of a gem id, or null for an id that has none.
using GemCatalogue = const GemLook* (*)(int id);

struct GemViewLook {
  GemCatalogue catalogue;
  /// In the object's own units.
  float radius = 1;
  Colour colour = kWhite;
  /// See `GemShape`.
  float flash = 0;
  bool silhouette = false;
  Blend blend = Blend::kNormal;
};

/// Shows one gem at a time, on the field or on a canvas. Turn its object to turn the gem.
class GemView : public Component, public GemViewLook {
 public:
  using Setup = GemViewLook;
  static constexpr int kNothing = -1;

  explicit GemView(const Setup& setup) : GemViewLook(setup) {}

  /// An id without a look shows nothing.
  void show(int id);
  int shown() const { return look_ != nullptr ? id_ : kNothing; }
  const GemLook* look() const { return look_; }

 private:
  void onDraw(DrawContext& context) const override;

  int id_ = kNothing;
  const GemLook* look_ = nullptr;
};

}  // namespace quill
