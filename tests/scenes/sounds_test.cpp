/*
 * Starts sounds through the scene kit and follows them in the game's audio by name.
 */
#include "scenes/kit/sounds.h"

#include "platform/audio/audio_source.h"
#include "support/empty_scene.h"

namespace quill::test {
namespace {

using SoundsTest = EmptySceneTest;

TEST_F(SoundsTest, MusicResumesAfterAPauseAndASoundTemplateRemovesItself) {
  AudioSource& music = kit::music(root(), "titleMusic");
  music.pause();
  EXPECT_FALSE(game.audio().playing("titleMusic"));
  music.play();
  // Resuming must not count as a new play, nor may playing what already plays, so the count stays
  // at 1.
  music.play();
  EXPECT_TRUE(game.audio().playing("titleMusic"));
  EXPECT_EQ(game.audio().plays("titleMusic"), 1);
  music.object().setActive(false);
  EXPECT_FALSE(game.audio().playing("titleMusic"));

  const Handle<GameObject> click = game.scene().instantiate(kit::sound("clickSE"));
  game.runFor(0.5f);
  EXPECT_TRUE(game.audio().playing("clickSE"));
  game.runFor(1);
  // The handle turns false once the instantiated object is gone.
  EXPECT_FALSE(click);
}

}  // namespace
}  // namespace quill::test
