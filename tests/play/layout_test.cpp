// The field, the gauges and the buttons of the play screen keep clear of each other on each shape of screen.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/ui/touch_area.h"
#include "support/game_in_play.h"

namespace quill::test {
namespace {

/// Where `size`, laid out around the object's middle, lies on the screen.
Rect onScreen(const Game& game, const GameObject& object, Vec2 size) {
  const Camera& camera = game.scene().camera();
  Rect box{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Vec3 world = object.worldMatrix() * glm::vec4(corner * size / 2.f, 0, 1);
    const Vec2 at = camera.worldToScreen(world);
    box = {glm::min(box.min, at), glm::max(box.max, at)};
  }
  return box;
}

/// The gems on the field that reach into `box`, in pixels: how far the deepest one reaches.
float intrusion(const GameInPlay& play, const Rect& box) {
  const Camera& camera = play.game.scene().camera();
  float deepest = 0;
  for (const Handle<tumType>& gem : play.field.gems()) {
    if (!gem->onField()) continue;
    const Vec3 middle = gem->object().position;
    const Vec2 centre = camera.worldToScreen(middle);
    const float radius = glm::distance(
        centre, camera.worldToScreen(middle + Vec3(tumType::kSingleRadius * gem->object().scale.x, 0, 0)));
    const float gap = glm::distance(centre, glm::clamp(centre, box.min, box.max));
    deepest = std::max(deepest, radius - gap);
  }
  return deepest;
}

class PlayLayout : public testing::TestWithParam<ScreenSize> {};

TEST_P(PlayLayout, AFullFieldStaysClearOfTheZoneGaugeAndTheCornerButtons) {
  GameInPlay play({.screen = GetParam()});
  // The logo suits the camera to the screen.
  play.game.waitFor("login", 4);
  play.store.item1Flag = true;
  play.game.jumpTo(play.game.stage().play);
  play.game.runFor(1);
  play.field.debugZoneCalc();
  play.game.runFor(1);
  // A field in full play holds a few gems that have grown, which do not burst yet.
  for (int i = 0; i < 10; ++i) {
    tumType& gem = *play.field.gems().at(std::size_t(i) * 3);
    gem.mNum = 2;
    gem.mergeFlag = true;
    gem.mergeCalc(2 * tumType::kSingleArea);
    gem.mergeFlag = false;
  }
  play.game.runFor(4);

  std::vector<float> reach;
  for (const char* button : {"play/shake", "play/itemSlot"}) {
    const GameObject& object = play.game.object(button);
    reach.push_back(intrusion(play, onScreen(play.game, object, object.get<TouchArea>().size)));
  }
  const GameObject& gauge = play.game.object("zoneGauge/plate");
  reach.push_back(intrusion(play, onScreen(play.game, gauge, gauge.get<Image>().size)));
  EXPECT_THAT(reach, testing::Each(testing::Le(0)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayLayout,
                         testing::Values(ScreenSize{576, 1024}, ScreenSize{768, 1024}, ScreenSize{512, 1024}),
                         [](const auto& shape) {
                           return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

}  // namespace
}  // namespace quill::test
