#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/render/gl.h"

namespace quill {

struct SpriteVertex {
  glm::vec4 position;
  Vec2 uv;
  /// Premultiplied. With an alpha of 0 it adds light, so both ways of blending share a batch.
  Colour tint;
};

/// Everything flat is drawn through this. It gathers polygons for as long as their state stays the same.
class SpriteBatch {
 public:
  struct State {
    const gl::Program* program = nullptr;
    GLuint texture = 0;
    /// Nothing shines through, so what lies beneath need not be read.
    bool opaque = false;
    /// The picture is so soft that filtering it, which nearly doubles its cost in software, would not show.
    bool unfiltered = false;
    /// For a program that takes one tint for the whole batch, in place of the corners' own.
    std::optional<Colour> tint;

    bool operator==(const State&) const = default;
  };

  /// Adds a convex polygon.
  void add(const State& state, std::span<const SpriteVertex> corners);
  /// Draws what has been gathered. Due before anything else is drawn or any OpenGL state is changed.
  void flush();

 private:
  gl::TriangleStream stream_{4, 2, 4};
  gl::Name nearest_ = gl::nearestSampler();
  State state_;
  std::vector<SpriteVertex> vertices_;
  std::vector<GLuint> indices_;
};

}  // namespace quill
