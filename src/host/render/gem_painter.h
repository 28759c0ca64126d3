#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "host/render/gl.h"
#include "host/render/projection.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/gem_mesh.h"

namespace quill {

/// Draws gems. A mesh is small, so it is projected here and not in a shader: then the hidden faces can be
/// left out and the rest sorted, which spares a depth buffer, and the outline is known and gets a soft
/// fringe, which spares multisampling.
class GemPainter {
 public:
  /// `tint` is premultiplied. The gem is drawn into a target of `size` pixels, moved by `shift`; by
  /// default into the picture of `projection` itself.
  void draw(const GemShape& gem, const Mat4& transform, const Projection& projection, Colour tint,
            float reflection, Vec2 shift = {0, 0}, std::optional<Vec2> size = std::nullopt);
  /// The whole pixels that the gem may touch, or nothing if part of it lies behind the camera.
  std::optional<Rect> pixels(const GemShape& gem, const Projection& projection, int margin);

 private:
  /// The attributes of gem.vert.
  struct Vertex {
    Vec2 position;
    glm::vec4 edges;
    glm::vec4 place;
    Vec3 normal;
  };
  struct Face {
    const GemMesh::Triangle* triangle;
    float depth;
  };

  const GemMesh& meshOf(const GemLook& look);
  const gl::Program& programFor(const GemShape& gem) const;
  /// From the picture's pixels to the target's clip space.
  Vec2 toTarget(Vec2 pixels) const { return (pixels + shift_) * 2.f / target_ - 1.f; }
  void findFaces(const GemMesh& mesh, const Projection& projection, bool mirrored);
  void addFace(const GemMesh& mesh, const GemMesh::Triangle& triangle, const glm::mat3& rotation,
               const Vec3& view);

  /// A cut stone of one colour and no fire, as most are, and one that may have both.
  gl::Program faceted_{"gem_faceted", "gem_faceted"};
  gl::Program facetedRich_{"gem_faceted", "gem_faceted", {"FIRE", "TWO_COLOURS"}};
  gl::Program polished_{"gem", "gem_polished"};
  gl::Program rough_{"gem", "gem_rough"};
  gl::Program silhouette_{"gem", "gem_silhouette"};
  gl::TriangleStream stream_{2, 4, 4, 3};
  std::unordered_map<const GemLook*, GemMesh> meshes_;

  // Of the gem being drawn; kept for their memory.
  std::vector<Vec3> projected_;
  std::vector<Vec2> clipped_;
  /// Not a vector<bool>, which would be read a bit at a time.
  std::vector<char> visible_;
  std::vector<Face> faces_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
  Vec2 shift_{0};
  Vec2 target_{1};
};

}  // namespace quill
