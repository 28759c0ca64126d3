/*
 * Builds the box from flat pictures hung on a tree of objects, so that spinning or opening it
 * comes down to setting one rotation. When drawn, a panel works out from its world matrix whether
 * it faces the camera and how much light it takes. The nesting order matters: the stand places and
 * scales, the root is left free for the caller, and inside it come the fixed tilt, the turntable
 * and, at the back edge of the mouth, the hinge.
 */
#include "scenes/gem_box/treasure_box.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/graphics/image.h"

namespace quill {
namespace {

/// These match the pictures in assets/art/box.
constexpr float kWidth = 600;
constexpr float kDepth = 380;
constexpr float kWallHeight = 280;
constexpr float kFootHeight = 44;
constexpr float kBandHeight = 44;
constexpr float kVaultHeight = 140;
constexpr int kStaves = 6;
/// The clear rim of each picture, which smooths its edges, and enough overlap to close the joints.
constexpr float kMargin = 8;
constexpr float kOverlap = 3;

constexpr float kPitch = -13;

/// One side of a convex solid: drawn only while it faces the camera, which is all the sorting that such a
/// solid needs, and shaded by how it stands to the light.
class Panel : public Component {
 public:
  Panel(Sprite sprite, Vec2 size) : sprite_(std::move(sprite)), size_(size) {}

 private:
  void onDraw(DrawContext& context) const override {
    const Mat4 toScreen = context.list->viewProjection * context.world;
    const auto project = [&](float x, float y) {
      const glm::vec4 point = toScreen * glm::vec4(x, y, 0, 1);
      return Vec2(point) / point.w;
    };
    // Seen from the front, the projected right and up axes keep their anticlockwise order and the
    // cross product is positive. Zero means a panel seen edge-on, which is dropped too.
    const Vec2 across = project(size_.x / 2, 0) - project(0, 0);
    const Vec2 up = project(0, size_.y / 2) - project(0, 0);
    if (across.x * up.y <= across.y * up.x) return;

    // An unturned panel looks along -z, hence up cross right. It gets lit = 0.75 / 1.012 = 0.74
    // and a shade of 0.62 + 0.46 * 0.74 = 0.96; one turned far from the light stops at 0.45, so
    // that its picture still shows.
    const Vec3 normal = glm::normalize(glm::cross(Vec3(context.world[1]), Vec3(context.world[0])));
    const float lit = glm::dot(normal, glm::normalize(Vec3(-0.4f, 0.55f, -0.75f)));
    const float shade = std::clamp(0.62f + 0.46f * lit, 0.45f, 1.f);
    context.add(QuadShape{&sprite_, size_}, context.world, {shade, shade, shade, 1});
  }

  Sprite sprite_;
  Vec2 size_;
};

GameObject& addPanel(GameObject& parent, const std::string& picture, Vec2 size, Vec3 at,
                     Vec3 turn = {0, 0, 0}) {
  GameObject& panel = parent.addChild(picture);
  panel.position = at;
  panel.rotation = turn;
  panel.add<Panel>("box/" + picture, size + Vec2(kMargin + kOverlap));
  return panel;
}

/// Calls `dress` with an upright plane on each of the four sides, and the width of that side.
template <class Dress>
void forEachSide(GameObject& parent, Dress dress) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    const bool isLong = quarter % 2 == 0;
    // The turn and the shift need an object each, so that the shift follows the turned axis.
    // Quarter 0 is the front, 190 out along -z; quarter 1 is a short side, 300 out.
    GameObject& facing = parent.addChild("facing");
    facing.rotation.y = 90 * float(quarter);
    GameObject& side = facing.addChild("side");
    side.position.z = -(isLong ? kDepth : kWidth) / 2;
    dress(side, isLong ? kWidth : kDepth);
  }
}

void addChest(GameObject& turntable) {
  forEachSide(turntable, [](GameObject& side, float width) {
    for (const float end : {-1.f, 1.f}) {
      addPanel(side, "foot", {100, kFootHeight}, {end * (width / 2 - 50), kFootHeight / 2, 0});
    }
    addPanel(side, width == kWidth ? "front" : "side", {width, kWallHeight},
             {0, kFootHeight + kWallHeight / 2, 0});
  });
  addPanel(turntable, "hoard", {kWidth, kDepth}, {0, kFootHeight + kWallHeight, 0}, {90, 0, 0});
}

void addLid(GameObject& lid) {
  addPanel(lid, "lining", {kWidth, kDepth}, {0, 0, 0}, {-90, 0, 0});
  // The ribs run from front to back over half an ellipse. rib(0) is {0, 44, -190} and rib(1) about
  // {0, 114, -165}, so the first stave is about 74 long and leans 20 degrees. Past the top
  // `rise.y` is negative, and atan2 carries the angle beyond 90, which faces the rear staves
  // backwards.
  const auto rib = [](int index) {
    const float angle = kPi * float(index) / kStaves;
    return Vec3(0, kBandHeight + kVaultHeight * std::sin(angle), -kDepth / 2 * std::cos(angle));
  };
  for (int i = 0; i < kStaves; ++i) {
    const Vec3 rise = rib(i + 1) - rib(i);
    addPanel(lid, "stave", {kWidth, glm::length(rise)}, rib(i) + rise / 2.f,
             {glm::degrees(std::atan2(rise.z, rise.y)), 0, 0});
  }
  forEachSide(lid, [](GameObject& side, float width) {
    const float height = width == kWidth ? kBandHeight : kBandHeight + kVaultHeight;
    addPanel(side, width == kWidth ? "band" : "lid_end", {width, height}, {0, height / 2, 0});
  });
}

}  // namespace

TreasureBox addTreasureBox(GameObject& parent, Vec2 feet, float scale) {
  GameObject& stand = parent.addChild("stand", feet);
  stand.scale = Vec3(scale);
  GameObject& root = stand.addChild("box");
  GameObject& tilted = root.addChild("tilted");
  tilted.rotation.x = kPitch;
  GameObject& turntable = tilted.addChild("turntable");
  turntable.rotation.y = TreasureBox::kRestingYaw;
  addChest(turntable);

  GameObject& hinge = turntable.addChild("hinge");
  // The lid must turn about the back edge of the mouth, so the hinge stands there and the lid is
  // shifted forward by the same half depth to lie over the chest.
  hinge.position = {0, kFootHeight + kWallHeight, kDepth / 2};
  GameObject& lid = hinge.addChild("lid");
  lid.position.z = -kDepth / 2;
  addLid(lid);
  GameObject& clasp = addPanel(lid, "clasp", {150, 150}, {0, 6, -kDepth / 2 - 8});

  GameObject& leak = turntable.addChild("seam");
  leak.position = {0, kFootHeight + kWallHeight, -kDepth / 2};
  auto& seam = leak.add<Image>({.sprite = "fx/glow", .size = {1100, 190}, .blend = Blend::kAdd});
  leak.alpha = 0;
  return {root, turntable, hinge, clasp, seam};
}

}  // namespace quill
