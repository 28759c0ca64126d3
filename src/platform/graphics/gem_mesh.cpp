/*
 * Builds a closed triangle mesh for a gem from its outline. `trace` turns the corners into points,
 * a `Cutter` lays scaled copies of them at several heights and joins these with facets, and
 * `finish` links each triangle to its neighbours. Points are shared by index and the winding has
 * to agree all over the stone, because a neighbour is found as the triangle that runs along the
 * same edge the other way. A `Cutter` gives its mesh away when it finishes, so each stone takes a
 * new one.
 */
#include "platform/graphics/gem_mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quill {
namespace {

// Smaller z is nearer the front: the stone runs from the table at -0.46 back to the culet at 0.78.
constexpr float kTableZ = -0.46f;
constexpr float kGirdleTopZ = -0.14f;
constexpr float kGirdleBottomZ = -0.08f;
constexpr float kCuletZ = 0.78f;
/// The length of outline that one main facet takes up, roughly.
constexpr float kFacetWidth = 0.68f;
constexpr int kFewestWedges = 6;

/// A smaller copy of the outline at some height.
struct Terrace {
  float scale;
  float z;
};

using Outline = std::vector<Vec2>;
/// Indices of points, anticlockwise seen from the front.
using Ring = std::vector<int>;

/// The point `t` of the way along a circular arc that stands `bow` times its chord off to the left.
Vec2 alongArc(Vec2 from, Vec2 to, float bow, float t) {
  // A straight side has a half angle of zero, and the formula below would divide by its sine.
  if (bow == 0) return glm::mix(from, to, t);
  const Vec2 chord = to - from;
  // Half the angle that the arc spans. A bow of 0.5 gives 2 * atan(1), a quarter turn, so the
  // whole arc is a semicircle.
  const float halfAngle = 2 * std::atan(2 * bow);
  const float angle = (2 * t - 1) * halfAngle;
  const Vec2 offset =
      chord * std::sin(angle) + Vec2(-chord.y, chord.x) * (std::cos(angle) - std::cos(halfAngle));
  return (from + to) / 2.f + offset / (2 * std::sin(halfAngle));
}

/// The outline, anticlockwise, with `pointsPerFacet` points to each main facet. With one point to a facet, a
/// straight side stays in one piece.
Outline trace(const GemOutline& shape, int pointsPerFacet) {
  Outline corners;
  std::vector<float> bows;
  for (int turn = 0; turn < shape.repeats; ++turn) {
    for (const GemOutline::Corner& corner : shape.corners) {
      if (corner.distance == 0) break;
      // Sine for x and cosine for y make the angle run clockwise from the top. The left of each
      // side is then the outside, which is where `alongArc` bends it.
      const float angle = glm::radians(corner.degrees) + 2 * kPi * float(turn) / float(shape.repeats);
      corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * corner.distance);
      bows.push_back(corner.bow);
    }
  }

  Outline outline;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    const float length = glm::length(to - from) * (1 + 2 * std::abs(bows[i]));
    const bool whole = pointsPerFacet == 1 && bows[i] == 0;
    // A side gains a facet once it is 0.7 of a facet width over. In the default outline a chord of
    // 0.765 with bow 0.1 counts as 0.918 long, or 1.35 facets; adding 0.3 gives 1.65, which is cut
    // to 1.
    const int steps = whole ? 1 : pointsPerFacet * std::max(1, int(length / kFacetWidth + 0.3f));
    // The end point is left out, because the next side begins with it.
    for (int step = 0; step < steps; ++step) {
      outline.push_back(alongArc(from, to, bows[i], float(step) / float(steps)) * Vec2(shape.width, 1));
    }
  }
  // Turns clockwise into anticlockwise but keeps the first point first: 0, 1, 2, 3 becomes 0, 3,
  // 2, 1. With an even number of points, even indices stay even, which `brilliant` needs to tell
  // facet corners from the points between.
  std::reverse(outline.begin() + 1, outline.end());
  return outline;
}

/// Cuts one stone, from the table to the culet.
class Cutter {
 public:
  GemMesh brilliant(const GemOutline& shape) {
    const Outline outline = trace(shape, 2);
    const Ring top = ring(outline, {1, kGirdleTopZ});
    const Ring bottom = ring(outline, {1, kGirdleBottomZ});
    // The girdle rings have two points to each main facet and these rings one. `table[i]` lies in
    // line with `top[2 * i]`, while `stars[i]` and `halves[i]` lie in line with `top[2 * i + 1]`.
    const Ring table = ring(everyOther(outline, 0), {0.52f, kTableZ});
    const Ring stars = ring(everyOther(outline, 1), {0.74f, -0.36f});
    const Ring halves = ring(everyOther(outline, 1), {0.4f, 0.47f});
    const int culet = point({0, 0, kCuletZ});

    flat(table, kTableZ);
    band(top, bottom);
    const std::size_t count = table.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t next = (i + 1) % count;
      const std::size_t last = (i + count - 1) % count;
      facet({table[i], stars[i], table[next]});
      facet({table[i], stars[last], top[2 * i], stars[i]});
      facet({stars[i], top[2 * i], top[2 * i + 1]});
      facet({stars[i], top[2 * i + 1], top[2 * next]});
      facet({halves[i], bottom[2 * i + 1], bottom[2 * i]});
      facet({halves[i], bottom[2 * next], bottom[2 * i + 1]});
      facet({culet, halves[i], bottom[2 * i], halves[last]});
    }
    return finish(int(count));
  }

  GemMesh step(const GemOutline& shape) {
    const Outline outline = trace(shape, 1);
    const auto rings = terraces(outline, {{0.5f, kTableZ},
                                          {0.68f, -0.4f},
                                          {0.85f, -0.29f},
                                          {1, kGirdleTopZ},
                                          {1, kGirdleBottomZ},
                                          {0.74f, 0.25f},
                                          {0.42f, 0.53f}});
    flat(rings.front(), kTableZ);
    tip(rings.back(), kCuletZ);
    return finish(int(outline.size()));
  }

  GemMesh cabochon(const GemOutline& shape) {
    const Outline outline = trace(shape, 3);
    const auto rings =
        terraces(outline, {{0.5f, -0.46f}, {0.84f, -0.28f}, {1, 0}, {0.84f, 0.28f}, {0.5f, 0.46f}});
    // This middle stands out beyond the rim at -0.46, so the front closes as a shallow dome. The
    // normals set here are replaced by `polish`, which has to come after the last triangle is in.
    flat(rings.front(), -0.53f);
    tip(rings.back(), 0.53f);
    polish();
    return finish(1);
  }

  GemMesh rough(const GemOutline& shape) {
    const Outline outline = trace(shape, 1);
    std::vector<Ring> rings;
    for (const Terrace terrace :
         {Terrace{0.42f, -0.72f}, {0.78f, -0.45f}, {1, 0}, {0.78f, 0.45f}, {0.42f, 0.7f}}) {
      rings.push_back(ring(outline, terrace));
      // The widest ring is left unmoved, so the stone keeps its outline.
      if (terrace.scale == 1) continue;
      for (const int index : rings.back()) {
        // The shift depends only on the point's index, so a look gives the same stone every time,
        // and at most 0.075 along each axis.
        const auto n = float(index);
        mesh_.points[index] +=
            0.075f * Vec3(std::sin(n * 12.9f), std::sin(n * 7.3f + 1), std::sin(n * 4.1f + 2));
      }
    }
    for (std::size_t r = 1; r < rings.size(); ++r) {
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        const std::array quad{rings[r - 1][i], rings[r][i], rings[r][next], rings[r - 1][next]};
        // The diagonal changes from one quad to the next: an even sum splits it from corner 0 to
        // 2, an odd one from 1 to 3. The four corners need not lie in a plane, so each half is a
        // facet of its own.
        const std::size_t from = (i + r) % 2;
        facet({quad[from], quad[from + 1], quad[from + 2]});
        facet({quad[from], quad[from + 2], quad[(from + 3) % 4]});
      }
    }
    flat(rings.front(), -0.76f);
    tip(rings.back(), 0.8f);
    return finish(1);
  }

 private:
  static Outline everyOther(const Outline& outline, std::size_t first) {
    Outline some;
    for (std::size_t i = first; i < outline.size(); i += 2) some.push_back(outline[i]);
    return some;
  }

  int point(Vec3 position) {
    mesh_.points.push_back(position);
    return int(mesh_.points.size()) - 1;
  }

  Ring ring(const Outline& outline, Terrace terrace) {
    Ring made;
    for (const Vec2 at : outline) made.push_back(point({at * terrace.scale, terrace.z}));
    return made;
  }

  std::vector<Ring> terraces(const Outline& outline, std::initializer_list<Terrace> steps) {
    std::vector<Ring> rings;
    for (const Terrace terrace : steps) rings.push_back(ring(outline, terrace));
    for (std::size_t i = 1; i < rings.size(); ++i) band(rings[i - 1], rings[i]);
    return rings;
  }

  // Both rings need the same number of points, matched by index.
  void band(const Ring& front, const Ring& back) {
    for (std::size_t i = 0; i < front.size(); ++i) {
      const std::size_t next = (i + 1) % front.size();
      facet({front[i], back[i], back[next], front[next]});
    }
  }

  /// Closes the front with one facet. It is split from its middle, because it need not be convex.
  void flat(const Ring& rim, float z) {
    const int middle = point({0, 0, z});
    for (std::size_t i = 0; i < rim.size(); ++i) {
      // The flags belong to the edges that leave each point in turn. Only the rim is an edge of
      // the facet; the spokes to the middle are not.
      triangle({middle, rim[i], rim[(i + 1) % rim.size()]}, {0, 0, -1}, {false, true, false});
    }
  }

  /// Closes the back.
  void tip(const Ring& rim, float z) {
    const int apex = point({0, 0, z});
    // The rim is taken backwards, so that the winding also holds for a face that looks away from
    // the front.
    for (std::size_t i = 0; i < rim.size(); ++i) facet({apex, rim[(i + 1) % rim.size()], rim[i]});
  }

  /// Its length is twice the triangle's area.
  Vec3 normalOf(int a, int b, int c) const {
    // The factors are in this order so that the normal points outwards: (0, 0), (1, 0), (0, 1),
    // anticlockwise from the front, gives (0, 0, -1).
    return glm::cross(mesh_.points[c] - mesh_.points[a], mesh_.points[b] - mesh_.points[a]);
  }

  void facet(const Ring& corners) {
    Vec3 normal(0);
    // Summing the unnormalised normals weights each triangle by its area, and gives a bent facet
    // one normal all over.
    for (std::size_t i = 2; i < corners.size(); ++i)
      normal += normalOf(corners[0], corners[i - 1], corners[i]);
    for (std::size_t i = 2; i < corners.size(); ++i) {
      // Of the fan's edges from corner 0, only the first and the last are sides of the facet, so
      // the cuts between its triangles are not creased.
      triangle({corners[0], corners[i - 1], corners[i]}, glm::normalize(normal),
               {i == 2, true, i + 1 == corners.size()});
    }
  }

  void triangle(std::array<int, 3> points, Vec3 normal, std::array<bool, 3> creased) {
    mesh_.triangles.push_back({points, {normal, normal, normal}, {}, creased});
  }

  /// Gives each point the mean normal of the triangles around it.
  void polish() {
    std::vector<Vec3> sums(mesh_.points.size(), Vec3(0));
    for (const GemMesh::Triangle& face : mesh_.triangles) {
      // Normalised first, so large and small triangles count alike.
      const Vec3 normal = glm::normalize(normalOf(face.points[0], face.points[1], face.points[2]));
      for (const int index : face.points) sums[index] += normal;
    }
    for (GemMesh::Triangle& face : mesh_.triangles) {
      for (std::size_t i = 0; i < 3; ++i) face.normals[i] = glm::normalize(sums[face.points[i]]);
      face.creased = {};
    }
  }

  GemMesh finish(int wedges) {
    std::map<std::pair<int, int>, int> owners;
    for (std::size_t t = 0; t < mesh_.triangles.size(); ++t) {
      const auto& points = mesh_.triangles[t].points;
      for (std::size_t i = 0; i < 3; ++i) owners[{points[i], points[(i + 1) % 3]}] = int(t);
    }
    for (GemMesh::Triangle& face : mesh_.triangles) {
      // The neighbour holds this edge with its ends swapped. On a surface with a gap or a triangle
      // wound the wrong way, `at` would throw.
      for (std::size_t i = 0; i < 3; ++i)
        face.neighbours[i] = owners.at({face.points[(i + 1) % 3], face.points[i]});
    }
    // Small counts are doubled: 5 becomes 10 and 1 becomes 2, while 6 stays 6.
    mesh_.wedges = wedges < kFewestWedges ? 2 * wedges : wedges;
    return std::move(mesh_);
  }

  GemMesh mesh_;
};

}  // namespace

GemMesh cutGem(const GemLook& look) {
  switch (look.cut) {
    case Cut::kBrilliant: return Cutter().brilliant(look.outline);
    case Cut::kStep: return Cutter().step(look.outline);
    case Cut::kCabochon: return Cutter().cabochon(look.outline);
    // Leaves the switch for the call below, so that the function returns a mesh on every path.
    case Cut::kRough: break;
  }
  return Cutter().rough(look.outline);
}

}  // namespace quill
