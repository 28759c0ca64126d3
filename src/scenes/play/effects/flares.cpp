/*
 * Draws a set of flares from one shared clock. addFlares hangs a Flares component on a new child;
 * enabling it sets the age to zero, each particle step adds a frame, and drawing works out every
 * flare afresh from that age. No flare keeps a state of its own, so a replay needs nothing but a
 * restart of the clock.
 */
#include "scenes/play/effects/flares.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "platform/graphics/draw_list.h"

namespace quill {
namespace {

class Flares : public Component {
 public:
  explicit Flares(std::vector<Flare> flares) : flares_(std::move(flares)) {}

 private:
  void onEnable() override { age_ = 0; }
  void onParticles() override { age_ += kFrameTime; }

  void onDraw(DrawContext& context) const override {
    for (const Flare& flare : flares_) {
      // Below zero the flare still waits for its delay, and from one on it is over. With a delay
      // of 0.12 and a life of 0.45, an age of 0.345 gives a share of 0.5.
      const float share = (age_ - flare.delay) / flare.life;
      if (share < 0 || share >= 1) continue;
      const float way = eased(flare.ease, share);
      const float height = flare.from + (flare.to - flare.from) * way;
      const float left = eased(Ease::kInOut, ramp(1 - share, flare.fadeOut));

      Mat4 transform = glm::rotate(context.world, glm::radians(flare.angle + flare.turn * way), {0, 0, 1});
      // The offset is applied inside the rotation and in heights, so a turning flare swings around
      // its pivot and moves outwards as it swells.
      transform = glm::translate(transform, Vec3(flare.offset * height, 0));
      // Mirroring comes after the offset and so flips the picture alone. A mirrored flare must
      // have its offset, angle and turn negated by the caller, as angelBreath does.
      transform = glm::scale(transform, {flare.aspect < 0 ? -1 : 1, 1, 1});
      context.add(QuadShape{&flare.sprite, {height * std::abs(flare.aspect), height}, Blend::kAdd}, transform,
                  withAlpha(flare.colour, flare.colour.a * ramp(share, flare.fadeIn) * left));
    }
  }

  std::vector<Flare> flares_;
  float age_ = 0;
};

}  // namespace

void addFlares(GameObject& parent, std::vector<Flare> flares) {
  parent.addChild("flares").add<Flares>(std::move(flares));
}

}  // namespace quill
