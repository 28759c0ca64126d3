/*
 * Starts the game at its loading scene and follows it to the logo and the login, then checks the
 * rendered size and the camera for several screens. Each game begins afresh, and the waits move it
 * on until the named object appears.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/graphics/camera.h"
#include "support/game.h"

namespace quill::test {
namespace {

TEST(BootTest, TheLoadingBarFillsAndTheLogoLeadsToTheLogin) {
  Game game({.start = StartAt::kLoading});
  // The handle turns false once its object is destroyed, which later shows that the loading bar is
  // gone.
  const Handle<GameObject> front = game.object("window").children().front().get();
  game.runFor(1);
  EXPECT_EQ(front->position.x, -442);
  game.step(2);
  EXPECT_GT(front->position.x, -442);
  EXPECT_LT(front->position.x, -44);

  game.waitFor("logoScreen", 1);
  EXPECT_FALSE(front);
  EXPECT_FALSE(game.stage().login.active());
  game.waitFor("login", 4);
  EXPECT_FALSE(game.stage().logo.active());
  EXPECT_EQ(game.audio().plays("logo"), 1);
}

TEST(BootTest, TheLoadingSceneHasNoStageAndLookingForOneAddsNothing) {
  Game game({.start = StartAt::kLoading});
  // Counted before the failing call, to show that the search creates no stage as a side effect.
  const std::size_t objects = game.scene().root().children().size();
  EXPECT_THROW(game.stage(), std::logic_error);
  EXPECT_EQ(game.scene().root().children().size(), objects);
}

TEST(BootTest, TheScreenIsCappedAndTheCameraSuitsItsShape) {
  struct Case {
    ScreenSize screen;
    ScreenSize rendered;
    float fieldOfView;
  };
  // Heights above 1024 are scaled down to it: 1080 x 1920 gives 1080 * 1024 / 1920 = 576. Screens
  // narrower than 9:16 get a larger vertical angle that keeps the width in view: at 1:2, 2 *
  // atan(tan(22.5°) * 0.5625 / 0.5) is about 49.97 degrees. The empty screen has no ratio and must
  // still give 45.
  const Case cases[] = {{{1080, 1920}, {576, 1024}, 45},
                        {{1080, 2160}, {512, 1024}, 49.96f},
                        {{768, 1024}, {768, 1024}, 45},
                        {{480, 800}, {480, 800}, 45},
                        {{1440, 2960}, {498, 1024}, 51.2f},
                        {{900, 1024}, {900, 1024}, 45},
                        {{0, 0}, {0, 0}, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.height);
    Game game({.start = StartAt::kLoading, .screen = c.screen});
    game.waitFor("logoScreen");
    game.step();
    EXPECT_EQ(game.device().screen, c.rendered);
    EXPECT_NEAR(game.scene().camera().fieldOfView, c.fieldOfView, 0.05);
  }
}

}  // namespace
}  // namespace quill::test
