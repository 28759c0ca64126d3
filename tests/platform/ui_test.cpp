/*
 * Checks that the canvas keeps its proportions on three screen shapes, by following its top right
 * corner to the screen.
 */
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "support/engine_fixture.h"

namespace quill::test {
namespace {

class UiTest : public EngineFixture {
 protected:
  UiTest() { canvas.add<Canvas>(); }

  Vec3 at(float x, float y) const { return canvas.worldMatrix() * glm::vec4(x, y, 0, 1); }

  GameObject& canvas = root().addChild("canvas");
};

TEST_F(UiTest, TheCanvasFitsEveryScreenWithoutDistortion) {
  // The tighter side sets the scale. At 768 by 1024 it is 1024 / 1920, so the corner lies 540 *
  // 0.5333 = 288 right of the middle, at 672.
  const std::pair<ScreenSize, Vec2> topRightCorners[] = {
      {{576, 1024}, {576, 1024}}, {{768, 1024}, {672, 1024}}, {{512, 1024}, {512, 967.1f}}};
  for (const auto& [screen, expected] : topRightCorners) {
    device.screen = screen;
    step();
    const Vec2 corner = scene().camera().worldToScreen(at(540, 960));
    EXPECT_NEAR(corner.x, expected.x, 0.1);
    EXPECT_NEAR(corner.y, expected.y, 0.1);
  }
}

}  // namespace
}  // namespace quill::test
