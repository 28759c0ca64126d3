/*
 * Places the camera and lays a canvas with a still picture and drifting stars behind the scene.
 * The stars come from a fixed seed, and each draw works out their places and brightness from the
 * engine's time, with nothing carried over between frames. Two skies built for different scenes
 * therefore agree at any given time.
 */
#include "scenes/kit/sky.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {
namespace {

/// Stars that twinkle and drift slowly upwards, the large ones faster.
class Stars : public Component {
 public:
  Stars() {
    // The seed fixes the whole field. The order of the draws below counts too: adding or moving
    // one changes the stars that follow.
    Random chance(29);
    const Colour tints[] = {kIvory, kIce, kPaleGold, kMist};
    for (int i = 0; i < kCount; ++i) {
      const bool bright = i % 14 == 0;
      stars_.push_back({.home = {chance.within(-0.5f, 0.5f), chance.within(0, 1)},
                        .size = bright ? chance.within(34, 58) : chance.within(6, 15),
                        .pace = chance.within(0.5f, 1.9f),
                        .colour = tints[chance.between(0, 3)],
                        .bright = bright});
    }
  }

 private:
  static constexpr int kCount = 190;

  struct Star {
    Vec2 home;
    float size;
    float pace;
    Colour colour;
    bool bright;
  };

  void onDraw(DrawContext& context) const override {
    const double time = engine().time();
    for (const Star& star : stars_) {
      // Bright stars rise at a fixed 12 instead of their size of 34 to 58, and so take about 417
      // seconds to cross the field.
      const double height = star.home.y + time * (star.bright ? 12 : star.size) * 0.0002;
      // Dropping the whole part brings a star that leaves at the top back in at the bottom: 1.25
      // becomes 0.25, then -0.25.
      const Vec2 at = Vec2(star.home.x, height - std::floor(height) - 0.5) * Canvas::kCover;
      const auto twinkle = static_cast<float>(std::sin(time * star.pace + star.home.x * 100));
      context.add(QuadShape{star.bright ? &spark_ : &dot_, Vec2(star.size), Blend::kAdd},
                  glm::translate(context.world, Vec3(at, 0)), withAlpha(star.colour, 0.5f + 0.35f * twinkle));
    }
  }

  Sprite dot_ = "fx/dot";
  Sprite spark_ = "fx/spark";
  std::vector<Star> stars_;
};

/// The field just fills the width of a 9:16 screen. On a taller one the view opens until it fits again.
void placeCamera(Camera& camera) {
  constexpr float kFieldOfView = 45;
  const Vec2 screen = camera.screenSize();
  // This is 1 at 9:16. A screen of 1080 x 2400 gives 1.25 and opens the view from 45 to about 54.7
  // degrees.
  const float tallness = screen.y * Canvas::kSize.x / (screen.x * Canvas::kSize.y);
  const float opened = 2 * glm::degrees(std::atan(tallness * std::tan(glm::radians(kFieldOfView) / 2)));
  camera.fieldOfView = tallness > 1 ? opened : kFieldOfView;
  camera.object().position = {0, 1.05f, -11.6f};
}

}  // namespace

void nightSky(Scene& scene) {
  placeCamera(scene.camera());

  GameObject& sky = scene.root().addChild("sky");
  sky.order = kSkyOrder;
  sky.add<Canvas>();
  picture(sky, "sky/night", {0, 0}, Canvas::kCover);
  sky.addChild("stars").add<Stars>();
}

}  // namespace quill::kit
