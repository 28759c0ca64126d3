/*
 * Plays rewarded videos through the ad controller and checks who is told what, and when. In the
 * Video tests a controller of the test's own reports to a title spy and a play spy, and the active
 * one receives the messages. A video has to be requested and loaded before it can be shown. The
 * last test uses the game's own play screen to follow a reward through to the clock.
 */
#include <gtest/gtest.h>

#include "host/ads/built_in_ads.h"
#include "online/ad_controller_script.h"
#include "online/screen_spies.h"
#include "play/clock/time_script.h"
#include "support/game.h"

namespace quill::test {
namespace {

/// The real client and video screen over the ranking screen, with a controller that sends to spies.
class Video : public testing::Test {
 protected:
  Video() {
    game.jumpTo(game.stage().ranking);
    ads.onClosed(title, &Spy::videoClosed);
    ads.onClosed(play, &Spy::videoClosed);
    // With the play spy off, the title spy is the receiver until a test changes this.
    play.object().setActive(false);
  }

  bool loaded() {
    game.step(2);
    return ads.rewardBasedVideoA->isLoaded();
  }

  Game game;
  GameObject& root = game.scene().root();
  TitleSpy& title = root.addChild("titleSpy").add<TitleSpy>();
  PlaySpy& play = root.addChild("playSpy").add<PlaySpy>();
  adControllerScript& ads =
      root.addChild("controller")
          .add<adControllerScript>({.titleRoot = title.object(), .uiObj = play.object()});
};

TEST_F(Video, WatchedToTheEndItPaysTheActiveScreenOnceAndTheNextOneLoads) {
  // Repeated requests must not pile up: one jingle and one reward are expected below.
  for (int i = 0; i < 10; ++i) ads.RequestRewardedVideoA();
  ads.RequestRewardedVideoB();
  ASSERT_TRUE(loaded());

  ads.showAdTest();
  game.runFor(2.5f);
  // The countdown rounds up. With a reward due after five seconds, 2.5 seconds are left here,
  // shown as 3.
  EXPECT_EQ(game.text("video/seconds"), "3");
  EXPECT_EQ(game.audio().plays("videoJingle"), 1);
  EXPECT_FALSE(game.canTap("rankingPanel/close"));
  EXPECT_EQ(title.take(), Heard{"stopMusicCalc"});
  // By 6.2 seconds the video has closed without a tap, and the reward is reported before the
  // closing.
  game.runFor(3.7f);
  EXPECT_EQ(title.take(), (Heard{"rewardedVideoCalc", "videoClosed"}));
  EXPECT_EQ(play.take(), Heard{});
  EXPECT_TRUE(game.canTap("rankingPanel/close"));

  title.object().setActive(false);
  play.object().setActive(true);
  // No request comes before this show, so it relies on the next video having loaded by itself.
  ads.showAdTestB();
  game.runFor(5.2f);
  game.tap("video/close");
  game.runFor(2);
  EXPECT_EQ(play.take(), (Heard{"stopAllMusic", "extraDraw", "videoClosed"}));
  EXPECT_EQ(title.take(), Heard{});
}

TEST_F(Video, ClosedEarlyItPaysNothingEvenAfterOneThatPaid) {
  ads.RequestRewardedVideoA();
  ASSERT_TRUE(loaded());
  ads.showAdTest();
  game.runFor(6.2f);
  // Drops the messages of the paid video, so the loop sees just its own.
  title.take();

  // One close comes just short of the reward and the other almost at the start. Neither may
  // inherit the reward earned before.
  for (const float seconds : {4.85f, 0.1f}) {
    ads.showAdTest();
    game.runFor(seconds);
    game.tap("video/close");
    EXPECT_FALSE(game.runUntil([&] { return game.showing("video/earned"); }, 2));
    EXPECT_EQ(title.take(), (Heard{"stopMusicCalc", "videoClosed"})) << seconds;
    EXPECT_FALSE(game.showing("video/screen"));
  }
}

TEST_F(Video, NothingShowsWithoutAVideoOrAnOfferAndAFailedLoadWaitsForTheNextRequest) {
  play.object().setActive(true);
  game.ads().setVideoAvailable(false);
  ads.RequestRewardedVideoA();
  // Videos are available again at once, yet the failed request is not retried during the second
  // that follows.
  game.ads().setVideoAvailable(true);
  game.runFor(1);
  EXPECT_FALSE(loaded());
  ads.showAdTest();
  ads.showAdTestB();

  ads.RequestRewardedVideoB();
  EXPECT_TRUE(loaded());
  // Now a video is loaded, so the missing offer is what keeps it from showing.
  title.rvFlag = false;
  ads.showAdTest();

  game.runFor(1);
  EXPECT_FALSE(game.showing("video/screen"));
  EXPECT_EQ(title.take(), Heard{});
  EXPECT_EQ(play.take(), Heard{});
}

TEST_F(Video, AnEventWaitsForTheMainThreadsNextFrame) {
  ads.RequestRewardedVideoA();
  ASSERT_TRUE(loaded());
  // Bypasses the controller's show method, which is why no stopMusicCalc is expected.
  game.ads().rewardedVideo().show();
  game.ads().playback().close(true);
  game.ads().catchUp();
  EXPECT_EQ(title.take(), Heard{});
  game.step();
  EXPECT_EQ(title.take(), Heard{"rewardedVideoCalc"});
}

TEST(ContinueOffer, OnlyAWholeVideoBuysTheEightSecondsAndTheMusicComesBackEitherWay) {
  Game game;
  game.jumpTo(game.stage().play);
  game.runFor(4);
  auto& clock = game.object("play/clock").get<timeScript>();
  // Ends the playing time at once, which brings up the offer.
  clock.nowTime = 0;

  game.tap("offer/video");
  game.runFor(1);
  EXPECT_FALSE(game.audio().playing("mainBGM"));
  EXPECT_FALSE(game.canTap("timeUp/end"));
  // Closed after about one second: the music returns without extra time, and the offer can be
  // taken again.
  game.tap("video/close");
  game.runFor(1);
  EXPECT_TRUE(game.audio().playing("mainBGM"));
  EXPECT_FALSE(game.showing("extraStart"));

  game.tap("offer/video");
  game.runFor(6.2f);
  game.tap("extraStart");
  game.runFor(3);
  // The clock still reads the full 8 three seconds after the tap.
  EXPECT_EQ(clock.nowTime, 8);
  EXPECT_TRUE(game.audio().playing("mainBGM"));
}

}  // namespace
}  // namespace quill::test
