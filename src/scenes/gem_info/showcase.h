#pragma once

#include "platform/graphics/gem_view.h"

namespace quill {

/// One large gem on display: turning, among rays and glitter.
struct Showcase {
  GameObject& root;
  GemView& gem;
};

Showcase addShowcase(GameObject& parent, Vec2 at, float radius);

}  // namespace quill
