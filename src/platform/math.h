#pragma once

#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace quill {

/// x runs right, y up and z away from the player.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Colour = glm::vec4;

inline constexpr float kPi = 3.1415927f;
inline constexpr Colour kWhite{1, 1, 1, 1};

/// The colour written as 0xRRGGBB.
constexpr Colour rgb(unsigned hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Colour withAlpha(Colour colour, float alpha) { return {colour.x, colour.y, colour.z, alpha}; }

/// Rises from 0 to 1 as `share` goes from 0 to `over`, and stays there.
constexpr float ramp(float share, float over) { return share < over ? share / over : 1; }

/// `from` moved at most `distance` towards `to`, never past it.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float distance) {
  const float gap = glm::length(to - from);
  return gap <= distance ? to : from + (to - from) * (distance / gap);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace quill
