/*
 * Turns a quad into convex patches, each corner holding a position and the matching place in the
 * picture. One path slices a quad by its border and then cuts each cell to the fill; the other
 * crops or trims a picture to its hull. Nearly all of it rests on cutting a patch along a straight
 * line. Positions are centred on the quad, and dividing them by its size gives the hull's measure
 * of -0.5 to 0.5.
 */
#include "host/render/quad_cutter.h"

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

/// The part of `patch` where dot(position, normal) <= limit.
Patch cut(const Patch& patch, Vec2 normal, float limit) {
  Patch kept;
  const auto keep = [&](const Patch::Corner& corner) {
    if (kept.count < Patch::kMostCorners) kept.corners[kept.count++] = corner;
  };
  // Walks round the sides, keeping corners within the limit and adding one where a side crosses
  // it. With distances of -1 and 3, t is 0.25. A corner exactly on the line gives a product of 0,
  // so it is kept once and not doubled.
  for (std::size_t i = 0; i < patch.count; ++i) {
    const Patch::Corner& from = patch.corners[i];
    const Patch::Corner& to = patch.corners[(i + 1) % patch.count];
    const float fromBeyond = glm::dot(from.position, normal) - limit;
    const float toBeyond = glm::dot(to.position, normal) - limit;
    if (fromBeyond <= 0) keep(from);
    if (fromBeyond * toBeyond < 0) {
      const float t = fromBeyond / (fromBeyond - toBeyond);
      keep({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
    }
  }
  return kept;
}

// The lines are those of the whole quad, so the cells of a nine-slice fill up as one. From the
// left, an amount of 0.25 keeps x / width up to -0.25, the first quarter. A patch that is cut away
// entirely is still added, with a count of 0.
void addFilled(const QuadShape& quad, const Patch& patch, std::vector<Patch>& patches) {
  const float amount = quad.fillAmount;
  if (amount >= 1) {
    patches.push_back(patch);
  } else if (quad.fill == Fill::kFromLeft) {
    patches.push_back(cut(patch, {1 / quad.size.x, 0}, amount - 0.5f));
  } else if (quad.fill == Fill::kFromRight) {
    patches.push_back(cut(patch, {-1 / quad.size.x, 0}, amount - 0.5f));
  } else if (quad.fill == Fill::kFromBottom) {
    patches.push_back(cut(patch, {0, 1 / quad.size.y}, amount - 0.5f));
  } else {
    // More than half a turn is not convex, so the two halves are cut apart.
    const Vec2 aheadOfHand{std::cos(2 * kPi * amount), -std::sin(2 * kPi * amount)};
    // The hand turns clockwise from the top. At 0.25 its normal is (0, -1), which leaves the upper
    // right quarter. At 0.75 the whole right half is added, and the left half is cut to its lower
    // part.
    const bool pastHalf = amount > 0.5f;
    const Patch right = cut(patch, {-1, 0}, 0);
    if (pastHalf) patches.push_back(right);
    patches.push_back(cut(pastHalf ? cut(patch, {1, 0}, 0) : right, aheadOfHand, 0));
  }
}

/// Sectors that cover everything between the two radii. Their outer sides lie flat against the picture's.
void addRing(Vec2 size, float inner, float outer, std::vector<Patch>& patches) {
  constexpr int kSectors = 16;
  // Pushes the corners out so that the middle of each flat side touches the outer radius. Inner
  // corners need no such push, since a chord runs inside its circle.
  const float outerCorner = outer / std::cos(kPi / kSectors);
  const auto corner = [&](int spoke, float radius) {
    // The half step puts the middle of a side, not a corner, at the right, top, left and bottom.
    // The remainder makes the last spoke equal the first to the bit, so the ring closes without a
    // gap.
    const float angle = 2 * kPi * (float(spoke % kSectors) + 0.5f) / kSectors;
    const Vec2 at = radius * Vec2(std::cos(angle), std::sin(angle));
    return Patch::Corner{at * size, at + 0.5f};
  };
  for (int i = 0; i < kSectors; ++i) {
    patches.push_back(
        {{corner(i, inner), corner(i, outerCorner), corner(i + 1, outerCorner), corner(i + 1, inner)}, 4});
  }
}

}  // namespace

Patch Patch::rectangle(const Rect& area, const Rect& uv) {
  return {{{{area.min, uv.min},
            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
            {area.max, uv.max},
            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}},
          4};
}

// A quad of 100 by 30 with a border of 20 needs 40 for its two borders, so the scale is 0.75 and
// the corners come out 15 wide.
float borderScale(const QuadShape& quad) {
  return std::min(1.f, std::min(std::abs(quad.size.x), std::abs(quad.size.y)) / (2 * quad.border));
}

void cutQuad(const QuadShape& quad, Vec2 pictureSize, std::vector<Patch>& patches) {
  patches.clear();
  // Written so that a fill amount that is not a number also leaves nothing. A size of 0 must stop
  // here, because the fill divides by it.
  if (!(quad.fillAmount > 0) || quad.size.x == 0 || quad.size.y == 0) return;
  const Vec2 half = quad.size / 2.f;
  if (quad.border <= 0) return addFilled(quad, Patch::rectangle({-half, half}, {{0, 0}, {1, 1}}), patches);

  // The sign moves the inner lines towards the middle even if a size is negative, as in a mirrored
  // quad.
  const Vec2 inner = half - glm::sign(half) * quad.border * borderScale(quad);
  // Not shrunk by `borderScale`, so a squeezed corner still shows its whole part of the picture. A
  // border of 16 in a picture of 64 puts the lines at 0.25 and 0.75.
  const Vec2 uvBorder = glm::min(quad.border / pictureSize, 0.5f);
  const std::array<Vec2, 4> at{-half, -inner, inner, half};
  const std::array<Vec2, 4> uv{Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      addFilled(quad, Patch::rectangle(cell(at), cell(uv)), patches);
    }
  }
}

// Directions 2 and 3 point left and down, so their reach is negated to give the low corner. A hull
// of nothing visible has a reach of -1 all round, which puts low above high and yields an empty
// patch.
Patch cropQuad(Vec2 size, const Hull& hull, float margin) {
  const Vec2 low = glm::max(-Vec2(hull.reach[2], hull.reach[3]) - margin, -0.5f);
  const Vec2 high = glm::min(Vec2(hull.reach[0], hull.reach[1]) + margin, 0.5f);
  if (low.x >= high.x) return {};
  return Patch::rectangle({low * size, high * size}, {low + 0.5f, high + 0.5f});
}

void trimQuad(Vec2 size, const Hull& hull, float margin, std::vector<Patch>& patches) {
  patches.clear();
  // The margin is a pixel, so this asks for a hole some fifty pixels across as well.
  if (hull.nearest > std::max(0.15f, 25 * margin) && hull.farthest <= 0.5f) {
    // The hole is more than 25 margins in radius, so the inner radius stays above zero. The outer
    // one stops at 0.5, where the flat sides meet the picture's edges.
    return addRing(size, hull.nearest - 2 * margin, std::min(hull.farthest + 2 * margin, 0.5f), patches);
  }

  // A cut that takes off less is not worth another triangle.
  constexpr float kLeastGain = 0.05f;
  Patch patch = Patch::rectangle({-size / 2.f, size / 2.f}, {{0, 0}, {1, 1}});
  for (std::size_t i = 0; i < Hull::kDirections.size(); ++i) {
    const Vec2 direction = Hull::kDirections[i];
    // The dot product at the picture's edge or corner: 0.5 along an axis and 1 for a diagonal. The
    // margin therefore counts once for an axis and twice for a diagonal, and a cut is made only
    // below 0.475 or 0.95.
    const float toEdge = glm::dot(direction, direction) / 2;
    const float limit = hull.reach[i] + 2 * margin * toEdge;
    // The four axis cuts come first and leave a rectangle. Each diagonal can then add one corner,
    // which makes eight at the most, as many as a patch holds.
    if (limit < toEdge * (1 - kLeastGain)) patch = cut(patch, direction / size, limit);
  }
  patches.push_back(patch);
}

}  // namespace quill
