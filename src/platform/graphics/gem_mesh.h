#pragma once

#include <array>
#include <vector>

#include "platform/graphics/gem_look.h"

namespace quill {

/// The closed surface of a gem, its table towards -z.
struct GemMesh {
  /// Side i runs from point i to the next one.
  struct Triangle {
    /// Anticlockwise, seen from outside.
    std::array<int, 3> points;
    std::array<Vec3, 3> normals;
    /// The triangle across each side.
    std::array<int, 3> neighbours;
    /// Whether a side is the edge of a facet, and not merely where one was split into triangles.
    std::array<bool, 3> creased;
  };

  std::vector<Vec3> points;
  std::vector<Triangle> triangles;
  /// The number of main facets around the pavilion.
  int wedges = 0;
};

GemMesh cutGem(const GemLook& look);

}  // namespace quill
