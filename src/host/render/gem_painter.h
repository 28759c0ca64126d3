#pragma once

#include <unordered_map>
#include <vector>

#include "host/render/gl.h"
#include "host/render/projection.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/gem_mesh.h"

namespace quill {

/// Draws gems. A mesh is small, so it is projected here and not in a shader: then the hidden faces can be
/// left out and the rest sorted, which spares a depth buffer, and the outline is known and is softened,
/// which spares multisampling: the facets along it reach a pixel further out and fade over that pixel.
class GemPainter {
 public:
  /// `tint` is premultiplied.
  void draw(const GemShape& gem, const Mat4& transform, const Projection& projection, Colour tint,
            float reflection);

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
  /// A point of the mesh, as the outline sees it.
  struct Rim {
    /// Outwards from the sides of the outline that start and end here.
    Vec2 out{0};
    Vec2 in{0};
    int starts = 0;
    int ends = 0;
    /// The points before and after it along the outline, in pixels.
    Vec2 before{0};
    Vec2 after{0};
    /// Where the point moves to, in pixels, so that the sides beside it lie a pixel further out.
    Vec2 shift{0};
    /// Whether a facet beside it is too thin for it to move.
    bool pinned = false;
    bool moved = false;
  };
  /// Where a piece of a facet fades: across a side of the outline, or towards a moved point of it.
  struct Fade {
    int side = -1;
    int corner = -1;
  };

  const gl::Program& programFor(const GemShape& gem) const;
  void findFaces(const GemMesh& mesh, const Projection& projection, bool mirrored);
  void findOutline(const GemMesh& mesh);
  /// Pixels from `at` to the outline's two sides at `rim`, a point at `point`; negative outside.
  static float toOutline(const Rim& rim, Vec2 point, Vec2 at);
  void addFace(const GemMesh& mesh, const GemMesh::Triangle& triangle, const glm::mat3& rotation,
               const Projection& projection);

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
  std::vector<bool> visible_;
  std::vector<Rim> rims_;
  std::vector<Face> faces_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
};

}  // namespace quill
