#include "host/render/gem_painter.h"

#include <algorithm>

namespace quill {
namespace {

constexpr float kRefractiveIndex = 1.9f;
/// How far behind the gem's middle the facets lie that are seen through it.
constexpr float kPavilionDepth = 0.55f;
/// A distance in pixels at which an edge no longer shows.
constexpr float kFarFromEdge = 100;
/// How sharp a corner of the outline may be, as 1 + the cosine of its turn, and still move out to where its
/// sides lie a pixel further out: a needle's tip would move far.
constexpr float kSharpestMeeting = 2.f / (4.f * 4.f);
/// The height in pixels, over a side on the outline, of the thinnest facet whose corners move out. Beside a
/// thinner one, the outline keeps its corners and gets a fringe of its own.
constexpr float kThinnestMoving = 1;
/// Twice the area in pixels of a facet whose plane still says how to shade a pixel beside it.
constexpr float kThinnest = 0.5f;
/// How many times its own size beyond a facet its plane may be read.
constexpr float kFarthestReading = 4;
/// Points of a piece of a facet that are none of its corners: its middle, and the middle of a side.
constexpr int kMiddle = -1;
constexpr int kHalf = -2;

/// Twice the area of a triangle; negative if it runs clockwise.
float signedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Where a ray along `view` that enters at `point` meets the back of the gem.
Vec2 seenThrough(Vec3 point, Vec3 normal, Vec3 view) {
  const Vec3 inside = glm::refract(view, normal, 1 / kRefractiveIndex);
  return Vec2(point) + Vec2(inside) * (kPavilionDepth - point.z) / std::max(std::abs(inside.z), 0.7f);
}

}  // namespace

void GemPainter::draw(const GemShape& gem, const Mat4& transform, const Projection& projection, Colour tint,
                      float reflection) {
  glm::mat3 rotation(transform);
  const float volume = glm::determinant(rotation);
  if (!std::isnormal(volume)) return;
  for (int axis = 0; axis < 3; ++axis) rotation[axis] = glm::normalize(rotation[axis]);

  const GemLook& look = *gem.look;
  auto mesh = meshes_.find(&look);
  if (mesh == meshes_.end()) mesh = meshes_.emplace(&look, cutGem(look)).first;

  findFaces(mesh->second, projection, volume < 0);
  if (faces_.empty()) return;
  vertices_.clear();
  indices_.clear();
  findOutline(mesh->second);
  for (const Face& face : faces_) addFace(mesh->second, *face.triangle, rotation, projection);

  const Vec2 scale = projection.pixelsPerUnit();
  const gl::Program& program = programFor(gem);
  program.use();
  program.set("tint", tint);
  program.set("body", Vec3(look.tint));
  program.set("accent", Vec3(look.zoning == Zoning::kNone ? look.tint : look.accent));
  program.set("sided", look.zoning == Zoning::kSides ? 1.f : 0.f);
  program.set("fire", look.fire);
  program.set("depth", look.depth);
  program.set("stepped", look.cut == Cut::kStep ? 1.f : 0.f);
  program.set("wedges", float(mesh->second.wedges));
  program.set("radius", std::max(scale.x, scale.y));
  program.set("key", glm::normalize(Vec3(-0.5f, 0.7f, -0.5f)) * rotation);
  program.set("flash", gem.flash);
  program.set("reflection", reflection);
  stream_.draw(vertices_, indices_);
}

const gl::Program& GemPainter::programFor(const GemShape& gem) const {
  const GemLook& look = *gem.look;
  if (gem.silhouette) return silhouette_;
  if (look.cut == Cut::kCabochon) return polished_;
  if (look.cut == Cut::kRough) return rough_;
  return look.fire > 0 || look.zoning != Zoning::kNone ? facetedRich_ : faceted_;
}

void GemPainter::findFaces(const GemMesh& mesh, const Projection& projection, bool mirrored) {
  projected_.clear();
  visible_.clear();
  faces_.clear();
  for (const Vec3& point : mesh.points) {
    const glm::vec4 clip = projection.matrix * glm::vec4(point, 1);
    if (clip.w <= 0) return;
    projected_.emplace_back(projection.clipToPixels(clip), clip.z);
  }
  for (const GemMesh::Triangle& triangle : mesh.triangles) {
    const Vec3 a = projected_[triangle.points[0]];
    const Vec3 b = projected_[triangle.points[1]];
    const Vec3 c = projected_[triangle.points[2]];
    const float area = signedArea(a, b, c);
    visible_.push_back(mirrored ? area < 0 : area > 0);
  }
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    if (!visible_[t]) continue;
    const GemMesh::Triangle& triangle = mesh.triangles[t];
    faces_.push_back({&triangle, projected_[triangle.points[0]].z + projected_[triangle.points[1]].z +
                                     projected_[triangle.points[2]].z});
  }
  // One lobe of a heart or a star may hide another.
  std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
}

void GemPainter::findOutline(const GemMesh& mesh) {
  rims_.assign(mesh.points.size(), {});
  for (const Face& face : faces_) {
    const GemMesh::Triangle& triangle = *face.triangle;
    const auto pixel = [&](int corner) { return Vec2(projected_[triangle.points[corner % 3]]); };
    const float turning = signedArea(pixel(0), pixel(1), pixel(2)) > 0 ? 1.f : -1.f;
    for (int side = 0; side < 3; ++side) {
      if (visible_[triangle.neighbours[side]]) continue;
      const Vec2 along = pixel(side + 1) - pixel(side);
      const float length = glm::length(along);
      if (length == 0) continue;
      const Vec2 outwards = Vec2(along.y, -along.x) * (turning / length);
      Rim& from = rims_[triangle.points[side]];
      Rim& to = rims_[triangle.points[(side + 1) % 3]];
      const bool thin = std::abs(signedArea(pixel(0), pixel(1), pixel(2))) < kThinnestMoving * length;
      from.pinned = from.pinned || thin;
      to.pinned = to.pinned || thin;
      from.out = outwards;
      from.after = pixel(side + 1);
      ++from.starts;
      to.in = outwards;
      to.before = pixel(side);
      ++to.ends;
    }
  }
  for (Rim& rim : rims_) {
    // A point where the outline meets itself stays where it is, and so does the tip of a needle.
    if (rim.starts != 1 || rim.ends != 1 || rim.pinned) continue;
    // Within a corner that turns inwards, the pixels near it are too close to both sides to fade evenly.
    if (glm::dot(rim.after - rim.before, rim.in) > 0) continue;
    const float meeting = 1 + glm::dot(rim.in, rim.out);
    if (meeting < kSharpestMeeting) continue;
    rim.shift = (rim.in + rim.out) / meeting;
    rim.moved = true;
  }
}

float GemPainter::toOutline(const Rim& rim, Vec2 point, Vec2 at) {
  const auto toSide = [at](Vec2 from, Vec2 to, Vec2 outwards) {
    const Vec2 along = to - from;
    const float part = glm::clamp(glm::dot(at - from, along) / std::max(glm::dot(along, along), 1e-12f), 0.f, 1.f);
    const float distance = glm::length(at - (from + part * along));
    return glm::dot(at - from, outwards) > 0 ? -distance : distance;
  };
  const float before = toSide(rim.before, point, rim.in);
  const float after = toSide(point, rim.after, rim.out);
  // Within a corner that turns inwards, a pixel needs to be within one of its sides only.
  const bool convex = glm::dot(rim.after - point, rim.in) <= 0;
  return convex ? std::min(before, after) : std::max(before, after);
}

void GemPainter::addFace(const GemMesh& mesh, const GemMesh::Triangle& triangle, const glm::mat3& rotation,
                         const Projection& projection) {
  const Vec3 view = Vec3(0, 0, 1) * rotation;
  std::array<Vec2, 3> corners{};
  std::array<Vec2, 3> moved{};
  std::array<bool, 3> shifted{};
  std::array<bool, 3> outline{};
  std::array<glm::vec4, 3> places{};
  std::array<Vec3, 3> normals{};
  for (int corner = 0; corner < 3; ++corner) {
    const Rim& rim = rims_[triangle.points[corner]];
    corners[corner] = Vec2(projected_[triangle.points[corner]]);
    moved[corner] = corners[corner] + rim.shift;
    shifted[corner] = rim.moved;
    outline[corner] = !visible_[triangle.neighbours[corner]];
    const Vec3 point = mesh.points[triangle.points[corner]];
    const Vec3 normal = triangle.normals[corner];
    places[corner] = {seenThrough(point, normal, view), Vec2(point)};
    normals[corner] = rotation * normal;
  }
  const float area = signedArea(corners[0], corners[1], corners[2]);
  const float turning = area > 0 ? 1.f : -1.f;
  std::array<Vec2, 3> sides{};
  std::array<float, 3> lengths{};
  for (int side = 0; side < 3; ++side) {
    sides[side] = corners[(side + 1) % 3] - corners[side];
    lengths[side] = std::max(glm::length(sides[side]), 1e-6f);
  }
  // Pixels inwards from the line through a side.
  const auto inwards = [&](int side, Vec2 at) {
    const Vec2 from = at - corners[side];
    return (sides[side].x * from.y - sides[side].y * from.x) * turning / lengths[side];
  };

  // What lies outside the facet is read from its plane, except where the facet is so thin that its plane
  // says little about a pixel beside it.
  const auto vertexAt = [&](Vec2 at, int corner, float fade) {
    std::array<float, 3> weights{};
    bool steady = std::abs(area) > kThinnest;
    for (int i = 0; i < 3 && steady; ++i) {
      weights[i] = signedArea(at, corners[(i + 1) % 3], corners[(i + 2) % 3]) / area;
      steady = std::abs(weights[i]) < kFarthestReading;
    }
    if (!steady) {
      weights = {};
      weights[std::max(corner, 0)] = 1;
    }
    Vertex vertex{projection.pixelsToClip(at), {0, 0, 0, fade}, {0, 0, 0, 0}, Vec3(0)};
    for (int i = 0; i < 3; ++i) {
      vertex.place += weights[i] * places[i];
      vertex.normal += weights[i] * normals[i];
      vertex.edges[i] = triangle.creased[i] ? inwards(i, at) : kFarFromEdge;
    }
    indices_.push_back(GLuint(vertices_.size()));
    vertices_.push_back(vertex);
  };

  // One piece of the facet, with the corners `points` (or kMiddle, or kHalf for the middle of a side) at
  // `at`, fading as `fade` says.
  const auto addPiece = [&](const std::array<Vec2, 3>& at, const std::array<int, 3>& points, Fade fade) {
    std::array<float, 3> opacity{1, 1, 1};
    if (fade.side >= 0) {
      for (int i = 0; i < 3; ++i) opacity[i] = 1 + inwards(fade.side, at[i]);
    } else if (fade.corner >= 0) {
      bool within = true;
      for (int i = 0; i < 3; ++i) {
        opacity[i] = 1 + toOutline(rims_[triangle.points[fade.corner]], corners[fade.corner], at[i]);
        const bool inner = points[i] == kMiddle || (points[i] >= 0 && !shifted[points[i]]);
        within = within && (!inner || opacity[i] >= 1);
      }
      // Where the outline folds over the gem, as a lobe's does over another, the sides beside a point say
      // little about what lies within; the fade then goes by the distance to the point.
      if (!within) {
        for (int i = 0; i < 3; ++i) opacity[i] = glm::length(at[i] - moved[fade.corner]);
      }
    }
    for (float& value : opacity) value = std::max(value, 0.f);
    for (int i = 0; i < 3; ++i) vertexAt(at[i], points[i], opacity[i]);
  };

  // Beside a point of the outline that stays where it is, the fade reaches out as far as elsewhere.
  for (int side = 0; side < 3; ++side) {
    const int next = (side + 1) % 3;
    if (!outline[side] || (shifted[side] && shifted[next])) continue;
    const Vec2 outwards = Vec2(sides[side].y, -sides[side].x) * (turning / lengths[side]);
    const Fade across{.side = side};
    if (shifted[side]) {
      addPiece({moved[side], corners[next], corners[next] + outwards}, {side, next, next}, across);
    } else if (shifted[next]) {
      addPiece({corners[side], moved[next], corners[side] + outwards}, {side, next, side}, across);
    } else {
      addPiece({corners[side], corners[next], corners[next] + outwards}, {side, next, next}, across);
      addPiece({corners[side], corners[next] + outwards, corners[side] + outwards}, {side, next, side}, across);
    }
  }

  const auto onOutline = [&](int corner) { return outline[corner] || outline[(corner + 2) % 3]; };
  int fades = 0;
  Fade only;
  for (int i = 0; i < 3; ++i) {
    if (outline[i]) {
      ++fades;
      only = {.side = i};
    } else if (shifted[i] && !onOutline(i)) {
      ++fades;
      only = {.corner = i};
    }
  }
  if (fades <= 1) {
    addPiece(moved, {0, 1, 2}, only);
    return;
  }

  // A facet that fades two ways is cut from its middle into pieces that fade one way each. A side between
  // two moved points that is not on the outline is cut in two, which its neighbour does alike.
  const Vec2 middle = (moved[0] + moved[1] + moved[2]) / 3.f;
  for (int side = 0; side < 3; ++side) {
    const int next = (side + 1) % 3;
    if (shifted[side] && shifted[next] && !outline[side]) {
      const Vec2 half = (moved[side] + moved[next]) * 0.5f;
      addPiece({middle, moved[side], half}, {kMiddle, side, kHalf}, {.corner = side});
      addPiece({middle, half, moved[next]}, {kMiddle, kHalf, next}, {.corner = next});
    } else if (outline[side]) {
      addPiece({middle, moved[side], moved[next]}, {kMiddle, side, next}, {.side = side});
    } else {
      const int corner = shifted[side] ? side : shifted[next] ? next : -1;
      addPiece({middle, moved[side], moved[next]}, {kMiddle, side, next}, {.corner = corner});
    }
  }
}

}  // namespace quill
