#pragma once

#include <deque>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/graphics/draw_list.h"

namespace quill::test {

/// A draw list made by hand, without a scene. Places are in pixels from the bottom left.
class Sketch {
 public:
  explicit Sketch(Vec2 size) {
    list.screenSize = size;
    list.viewProjection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -size.y, size.y);
  }
  Sketch(const Sketch&) = delete;
  Sketch& operator=(const Sketch&) = delete;

  /// A sprite that lives as long as the list.
  const Sprite* sprite(const char* name = "") { return &sprites_.emplace_back(name); }

  template <class Shape>
  DrawCommand& add(const Shape& shape, Vec2 at, Colour colour = kWhite, float scale = 1) {
    const Mat4 transform = glm::scale(glm::translate(Mat4(1), Vec3(at, 0)), Vec3(scale));
    return list.commands.emplace_back(DrawCommand{shape, transform, colour});
  }

  DrawList list;

 private:
  std::deque<Sprite> sprites_;
};

}  // namespace quill::test
