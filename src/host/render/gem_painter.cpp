/*
 * Projects a gem's mesh, drops its hidden faces and sends the rest to the shader with what each
 * corner sees through the stone. `draw` sets the target, then `findFaces` fills the projected
 * points, the visibility of the triangles and the sorted faces, and `addFace` builds vertices from
 * these, so this order must hold. The buffers are shared members that the next gem overwrites.
 * `pixels` leaves them alone and uses only the cached meshes.
 */
#include "host/render/gem_painter.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quill {
namespace {

constexpr float kRefractiveIndex = 1.9f;
/// How far behind the gem's middle the facets lie that are seen through it.
constexpr float kPavilionDepth = 0.55f;
/// A distance in pixels at which an edge no longer shows.
constexpr float kFarFromEdge = 100;

/// Twice the area of a triangle; negative if it runs clockwise.
float signedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Where a ray that has entered at `point` and bent to `inside` meets the back of the gem.
Vec2 seenThrough(Vec3 point, Vec3 inside) {
  // The floor of 0.7 limits how far a slanting ray slides: with 0.8 to go and an `inside.z` of
  // 0.5, the factor is 1.14 and not 1.6.
  return Vec2(point) + Vec2(inside) * (kPavilionDepth - point.z) / std::max(std::abs(inside.z), 0.7f);
}

}  // namespace

const GemMesh& GemPainter::meshOf(const GemLook& look) {
  // The key is the address, so a look must stay in place and unchanged while the painter lives.
  auto mesh = meshes_.find(&look);
  if (mesh == meshes_.end()) mesh = meshes_.emplace(&look, cutGem(look)).first;
  return mesh->second;
}

std::optional<Rect> GemPainter::pixels(const GemShape& gem, const Projection& projection, int margin) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(-low);
  for (const Vec3& point : meshOf(*gem.look).points) {
    const glm::vec4 clip = projection.matrix * glm::vec4(point, 1);
    if (clip.w <= 0) return std::nullopt;
    const Vec2 at = projection.clipToPixels(clip);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  if (!(low.x <= high.x && low.y <= high.y)) return std::nullopt;
  return Rect{glm::floor(low) - float(margin), glm::ceil(high) + float(margin)};
}

void GemPainter::draw(const GemShape& gem, const Mat4& transform, const Projection& projection, Colour tint,
                      float reflection, Vec2 shift, std::optional<Vec2> size) {
  shift_ = shift;
  target_ = size.value_or(projection.viewport);
  glm::mat3 rotation(transform);
  const float volume = glm::determinant(rotation);
  // Passes over a gem scaled to nothing, whose axes could not be normalised.
  if (!std::isnormal(volume)) return;
  for (int axis = 0; axis < 3; ++axis) rotation[axis] = glm::normalize(rotation[axis]);

  const GemLook& look = *gem.look;
  const GemMesh& mesh = meshOf(look);

  findFaces(mesh, projection, volume < 0);
  if (faces_.empty()) return;
  vertices_.clear();
  indices_.clear();
  // With the scale gone and no shear in the transform, multiplying from the left applies the
  // inverse rotation. This takes the view into the gem's own space, where the mesh's normals are.
  const Vec3 view = Vec3(0, 0, 1) * rotation;
  for (const Face& face : faces_) addFace(mesh, *face.triangle, rotation, view);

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
  program.set("wedges", float(mesh.wedges));
  program.set("radius", std::max(scale.x, scale.y));
  // The light stays fixed to the view while the gem turns, so it too is taken into the gem's
  // space.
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
  clipped_.clear();
  visible_.clear();
  faces_.clear();
  for (const Vec3& point : mesh.points) {
    const glm::vec4 clip = projection.matrix * glm::vec4(point, 1);
    // One point behind the camera leaves `faces_` empty, and `draw` then draws nothing.
    if (clip.w <= 0) return;
    projected_.emplace_back(projection.clipToPixels(clip), clip.z);
    clipped_.push_back(toTarget(Vec2(projected_.back())));
  }
  for (const GemMesh::Triangle& triangle : mesh.triangles) {
    const Vec3 a = projected_[triangle.points[0]];
    const Vec3 b = projected_[triangle.points[1]];
    const Vec3 c = projected_[triangle.points[2]];
    const float area = signedArea(a, b, c);
    // One entry for each triangle, hidden or not, because neighbours are looked up by index. A
    // mirrored gem has its winding reversed, and a face seen edge-on counts as hidden.
    visible_.push_back(mirrored ? area < 0 : area > 0);
    if (visible_.back() != 0) faces_.push_back({&triangle, a.z + b.z + c.z});
  }
  // One lobe of a heart or a star may hide another.
  std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
}

void GemPainter::addFace(const GemMesh& mesh, const GemMesh::Triangle& triangle, const glm::mat3& rotation,
                         const Vec3& view) {
  const std::array<Vec2, 3> pixels{Vec2(projected_[triangle.points[0]]), Vec2(projected_[triangle.points[1]]),
                                   Vec2(projected_[triangle.points[2]])};
  const auto pixel = [&pixels](int corner) { return pixels[corner % 3]; };
  const float area = signedArea(pixels[0], pixels[1], pixels[2]);

  // A cut stone's facet is flat, and its corners share their normal and so the way light bends in it.
  const bool flat = triangle.normals[0] == triangle.normals[1] && triangle.normals[1] == triangle.normals[2];
  const auto first = GLuint(vertices_.size());
  Vec3 inside{};
  Vec3 normal{};
  for (int corner = 0; corner < 3; ++corner) {
    const Vec3 point = mesh.points[triangle.points[corner]];
    if (corner == 0 || !flat) {
      inside = glm::refract(view, triangle.normals[corner], 1 / kRefractiveIndex);
      normal = rotation * triangle.normals[corner];
    }
    vertices_.push_back(
        {clipped_[triangle.points[corner]], {0, 0, 0, 1}, {seenThrough(point, inside), Vec2(point)}, normal});
    indices_.push_back(first + corner);
  }

  for (int side = 0; side < 3; ++side) {
    if (triangle.creased[side]) {
      const float length = glm::length(pixel(side + 1) - pixel(side));
      // The corner opposite the side gets its distance from it, which is twice the area over the
      // length: 48 over 8 makes 6. The side's own corners keep 0, so the value in between is the
      // distance to the side.
      vertices_[first + (side + 2) % 3].edges[side] = std::abs(area) / length;
    } else {
      for (int corner = 0; corner < 3; ++corner) vertices_[first + corner].edges[side] = kFarFromEdge;
    }
  }

  for (int side = 0; side < 3; ++side) {
    // A side shared with a hidden triangle lies on the outline and gets a fringe one pixel wide.
    if (visible_[triangle.neighbours[side]] != 0) continue;
    const Vec2 along = glm::normalize(pixel(side + 1) - pixel(side));
    // A side turned clockwise points outwards if the triangle runs counterclockwise, and inwards
    // if not, hence the sign.
    const Vec2 outwards = Vec2(along.y, -along.x) * (area > 0 ? 1.f : -1.f);
    const GLuint from = first + side;
    const GLuint to = first + (side + 1) % 3;
    const auto fringe = GLuint(vertices_.size());
    for (const GLuint inner : {from, to}) {
      // A copy, because adding to the vector may move its vertices.
      Vertex outer = vertices_[inner];
      // The target spans 2 in clip space, so 2 over its size is one pixel. The fourth edge value
      // falls from 1 to 0 across it.
      outer.position += outwards * 2.f / target_;
      outer.edges.w = 0;
      vertices_.push_back(outer);
    }
    indices_.insert(indices_.end(), {from, fringe, to, to, fringe, fringe + 1});
  }
}

}  // namespace quill
