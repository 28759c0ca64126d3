/*
 * Plays the play screen through its buttons and checks what it shows, sounds and passes on. The
 * tests here call begin() or jump to the play scene, then tap objects by path or call the field
 * and screen directly to bring about a rare state at once. Results are read back from the field,
 * the clock, the store, the audio and the drawn scene, which share one game. Several tests start a
 * second game in that same scene, so they also cover what a new game has to reset.
 */
#include "data/language.h"
#include "host/ads/built_in_ads.h"
#include "messages/coin_pool_recieve_message.h"
#include "platform/physics/point_effector.h"
#include "screen_fixture.h"

namespace quill::test {
namespace {

class PlayScreen : public ScreenFixture {
 protected:
  // Reads 12 while a shake pushes and -3 at rest, so the sign tells the two states apart.
  float force() const { return game.object("play/grav").get<PointEffector>().forceMagnitude; }
  // The share of the boost that is left: 1 at its start, falling to 0.
  float boostFill(const std::string& badge) const {
    return game.object(badge).descendant("hud/boost_ring").get<Image>().fillAmount;
  }
};

TEST_F(PlayScreen, AShakePushesForATenthOfASecondAndCostsThatTime) {
  begin();
  game.tap("shake");
  EXPECT_EQ(force(), 12);
  // This second tap falls within the first push. It must neither prolong the push nor sound again,
  // hence the single shuffleSE below.
  game.tap("shake");
  game.step(3);
  EXPECT_EQ(force(), -3);
  EXPECT_EQ(game.audio().plays("shuffleSE"), 1);
  game.runFor(1);
  // The clock opens at 24 and loses only the 0.1 seconds of the push. The idle second costs
  // nothing, because no gem is held.
  EXPECT_NEAR(clock.nowTime, 23.9f, 0.02f);

  runOutOfTime();
  // Called directly, past the button, so the refusal has to come from the screen itself.
  screen.shakeFlagChange();
  EXPECT_FALSE(screen.shakeFlag());
}

// Once time is up the two buttons beside the field stay where they are but no longer give under the finger.
TEST_F(PlayScreen, TheShakeAndItemButtonsTakeTapsOnlyUntilTimeIsUp) {
  begin();
  game.tap("shake");
  EXPECT_EQ(force(), 12);
  game.runFor(0.5f);
  screen.drawStone(kFirstZoneGemId);
  game.tap("itemSlot");
  EXPECT_FALSE(screen.itemReady());
  // One press for the shake and one for the item. The count must stay at 2 for the rest of the
  // test, which shows that later taps are not taken.
  EXPECT_EQ(game.audio().plays("press"), 2);

  game.runFor(1.5f);
  screen.drawStone(kFirstZoneGemId);
  runOutOfTime();
  for (const char* button : {"shake", "itemSlot"}) {
    game.tap(button);
    game.runFor(0.2f);
    EXPECT_EQ(game.audio().plays("press"), 2) << button;
  }
  EXPECT_EQ(force(), -3);
  // The item drawn before time-up is still held, since the tap on its slot did not spend it.
  EXPECT_TRUE(screen.itemReady());
}

TEST_F(PlayScreen, ABoostRestartsInsteadOfAddingUpAndWaitsOutTheOffer) {
  begin();
  field.diamondUpCalc(10);
  // This boost lasts 1.5 seconds: still on after the first second, gone after the next.
  field.gemStoneUpCalc(1.5f);
  game.runFor(1);
  EXPECT_NEAR(boostFill("diamondBoost"), 0.9, 0.01);
  EXPECT_TRUE(field.gemStoneUpFlag && game.showing("stoneBoost"));

  field.diamondUpCalc(4);
  game.runFor(1);
  // The new boost of 4 seconds replaces the 9 that were left. After one second 3 of 4 remain, or
  // 0.75; a sum of both would leave the ring fuller.
  EXPECT_NEAR(boostFill("diamondBoost"), 0.75, 0.01);
  EXPECT_FALSE(field.gemStoneUpFlag || game.showing("stoneBoost"));

  runOutOfTime();
  takeExtraTime();
  // Three seconds of the boost remained at time-up. It is still on 2.9 seconds into the extra time
  // and off at 3.1, so the offer used up none of it.
  game.runFor(2.9f);
  EXPECT_TRUE(field.diaUpFlag);
  game.runFor(0.2f);
  EXPECT_FALSE(field.diaUpFlag);
}

TEST_F(PlayScreen, TheVideoBuysEightSecondsOnceAGame) {
  begin();
  runOutOfTime();
  game.tap("offer/video");
  game.runFor(1);
  // Both the music and the ambient loop have to be silent while the video plays; they are checked
  // again once play resumes.
  EXPECT_FALSE(game.audio().playing("mainBGM") || game.audio().playing("kankyo"));
  ASSERT_TRUE(game.runUntil([this] { return game.canTap("extraStart"); }));
  EXPECT_EQ(game.text("enchoText"), "Earn an extended time for 8 seconds!");
  EXPECT_FALSE(game.showing("timeUp/end"));

  // Neither a repeated reward nor a second tap adds more.
  game.tap("extraStart");
  screen.extraDraw();
  screen.movieRewardCalc();
  game.runFor(1);
  // Exactly 8, although a second has passed: the clock waits until a gem is held.
  EXPECT_EQ(clock.nowTime, 8);
  EXPECT_FALSE(game.showing("timeUp") || game.showing("play/veil"));
  EXPECT_TRUE(game.audio().playing("mainBGM") && game.audio().playing("kankyo"));

  // Holding a gem makes the clock run, so 8.1 seconds use up the 8 that were won.
  hold(gem(0));
  game.runFor(8.1f);
  game.release();
  ASSERT_TRUE(game.runUntil([this] { return game.canTap("timeUp/end"); }, 2));
  // The second time-up goes straight to the end button, as the one offer of this game is spent.
  EXPECT_FALSE(game.showing("offer"));
  endGame();

  // A new game has to bring back both the offer and its first wording.
  begin();
  runOutOfTime();
  EXPECT_TRUE(game.canTap("offer/video"));
  EXPECT_EQ(game.text("enchoText"), "Let's extend video ads.");
}

TEST_F(PlayScreen, AVideoClosedEarlyLeavesTheOfferAndResumesTheZonesMusic) {
  begin();
  // Puts the field in a zone, so that the music to resume is zoneBGM and not the default mainBGM.
  field.debugZoneCalc();
  runOutOfTime();
  game.tap("offer/video");
  game.runFor(1);
  EXPECT_FALSE(game.audio().playing("zoneBGM"));
  game.tap("video/close");

  ASSERT_TRUE(game.runUntil([this] { return game.canTap("offer/video"); }, 5));
  EXPECT_TRUE(game.audio().playing("zoneBGM"));
  EXPECT_FALSE(game.audio().playing("mainBGM"));
  // No reward was earned: time is still up, and the player may retry the video or end the game.
  EXPECT_TRUE(field.endFlag);
  EXPECT_TRUE(game.canTap("timeUp/end"));
}

TEST_F(PlayScreen, WithoutAVideoItsButtonIsMaskedAndTheGameCanStillEnd) {
  game.ads().setVideoAvailable(false);
  begin();
  runOutOfTime();
  EXPECT_TRUE(game.showing("rewardedMask"));
  EXPECT_FALSE(game.canTap("offer/video"));
  endGame();
}

TEST_F(PlayScreen, EndPaysAHeldItemOnceAndHandsTheScoreOver) {
  begin();
  field.MainScoreCalc(250);
  screen.drawStone(gem_id::kRuby);
  store.gemData[gem_id::kRuby].getExp = 10;
  runOutOfTime();

  game.tap("timeUp/end");
  // The 250 scored plus 1000 for the held ruby.
  EXPECT_EQ(game.number("play/score"), 1250);
  EXPECT_FALSE(game.showing("heldItem"));
  EXPECT_EQ(store.gemData[gem_id::kRuby].exp, 10);
  ASSERT_TRUE(game.runUntil([this] { return animator.inState("levelEnd"); }));
  // Asks for the end a second time while the end is already running. Neither the animation nor the
  // pay may start over, which the state here and the score and experience below confirm.
  screen.endCalcButton();
  game.runFor(0.1f);
  EXPECT_EQ(animator.currentState(), "Base Layer.levelEnd");

  ASSERT_TRUE(game.runUntil([this] { return game.stage().result.active(); }));
  EXPECT_FALSE(game.stage().play.active());
  EXPECT_EQ(store.lastScoreCash, 1250);
  EXPECT_EQ(store.gemData[gem_id::kRuby].exp, 10);
}

TEST_F(PlayScreen, ShowsTheLevelThatTheGameBeganWithUntilTheResultCountsItUp) {
  begin();
  store.getExp = 1000;
  runOutOfTime();
  game.tap("timeUp/end");
  game.runFor(1);
  // The store has the new level as soon as the game ends, while the bar keeps the old one for the
  // result to count up.
  EXPECT_GT(store.level, 1);
  EXPECT_EQ(game.text("topBar/playerLevel"), "LV 1");
}

TEST_F(PlayScreen, FromEndToTheResultEveryFrameShowsAScreen) {
  // The most that the play screen or the result shows of any text: where neither does, the sky is alone.
  const auto shown = [this] {
    DrawList list;
    game.scene().draw(list);
    float most = 0;
    for (const DrawCommand& command : list.commands) {
      // Only text counts, because a backdrop or a sprite could be opaque while there is nothing to
      // read.
      if (!std::holds_alternative<TextShape>(command.shape)) continue;
      // A text may sit deep in its screen, so the walk goes up the parents to find which screen it
      // belongs to.
      for (const GameObject* owner = command.source; owner != nullptr; owner = owner->parent()) {
        if (owner == &game.stage().play || owner == &game.stage().result)
          most = std::max(most, command.colour.a);
      }
    }
    return most;
  };
  begin();
  runOutOfTime();
  game.tap("timeUp/end");
  float least = 1;
  ASSERT_TRUE(game.runUntil([&] {
    least = std::min(least, shown());
    return game.stage().result.active();
  }));
  // Covers half a second after the switch as well, when the result is still coming in. The first
  // sample is taken before stepping, so the frame of the switch counts too.
  for (int frame = 0; frame < 30; ++frame, game.step()) least = std::min(least, shown());
  EXPECT_GT(least, 0.3f);
}

TEST_F(PlayScreen, EachGameOpensInThePlayersLanguage) {
  const struct {
    Language language;
    const char* offer;
    const char* zone;
  } cases[] = {{kItalian, "Estendere gli annunci video.", "- Zona -"},
               {kGerman, "Mit einem Werbevideo verlängern.", "- Zone -"},
               {kSpanish, "Extendamos anuncios de video.", "- Zona -"},
               {kDutch, "Laten we videoadvertenties uitbreiden.", "- Zone -"}};
  // The same game serves each case, so begin() has to replace the texts of the language before.
  for (const auto& expected : cases) {
    store.language = expected.language;
    begin();
    EXPECT_EQ(game.text("enchoText"), expected.offer);
    EXPECT_EQ(game.text("levelPanel/zoneText"), expected.zone);
  }
}

TEST_F(PlayScreen, NothingOfOneGameShowsInTheNext) {
  begin();
  field.MainScoreCalc(900);
  field.diamondUpCalc(60);
  field.gemStoneUpCalc(60);
  field.debugZoneCalc();
  screen.drawStone(kFirstZoneGemId);
  game.tap("itemSlot");
  game.runFor(1.5f);
  store.gemData[gem_id::kRuby].getExp = 64;
  runOutOfTime();
  game.tap("timeUp/end");
  ASSERT_TRUE(game.runUntil([this] { return animator.inState("levelEnd"); }));
  // The effects below are started late in the closing animation, so that they are still under way
  // when the play scene goes inactive within the next 0.3 seconds.
  game.runFor(0.8f);
  screen.drawStone(gem_id::kRuby);
  screen.itemSetEffCalc();
  field.getStoneCalc({0, 3});
  send(game.object("coinPool"), &CoinPoolRecieveMessage::OnCoin, Vec3(0));
  ASSERT_TRUE(game.runUntil([this] { return !game.stage().play.active(); }, 0.3f));
  game.step();

  // The coins are kept in the store, outside the play scene, so the test clears them itself.
  store.getCoins = 0;
  // Jumps directly instead of calling begin(), whose three seconds would pass unchecked. The loop
  // looks at each of those 180 frames, so a leftover that flashes up for one frame still fails.
  game.jumpTo(game.stage().play);
  for (int frame = 0; frame < 180; ++frame) {
    game.step();
    for (const char* leftover : {"diamondBoost", "stoneBoost", "zoneGauge", "blackGauge", "blackMode",
                                 "lastSeconds", "play/dim", "play/veil", "timeUp", "levelPanel", "heldItem",
                                 "itemSetEff", "flyingItem", "QuillCoin", "PointObj"}) {
      ASSERT_FALSE(game.showing(leftover)) << leftover << " in frame " << frame;
    }
  }
  EXPECT_EQ(game.stage().play.alpha, 1);
  EXPECT_EQ(clockReads(), "24.00");
  EXPECT_EQ(game.number("play/score"), 0);
  EXPECT_EQ(game.number("play/coins"), 0);
  EXPECT_FALSE(field.diaUpFlag || field.gemStoneUpFlag || screen.itemReady());
  EXPECT_TRUE(game.audio().playing("mainBGM"));
  EXPECT_FALSE(game.audio().playing("zoneBGM"));
}

/// Presses on top of presses, releases without one, and places far off the window, several to a frame.
void mash(Game& game, Random& chance) {
  Input& input = game.engine().input();
  for (int events = chance.between(0, 3); events > 0; --events) {
    const bool offWindow = chance.between(0, 9) == 0;
    const Vec2 at = offWindow ? Vec2(chance.within(-3000, 3000), chance.within(-3000, 3000))
                              : Vec2(chance.within(0, 576), chance.within(0, 800));
    // Of ten events about one presses, one releases and eight move, so a press usually turns into
    // a drag.
    const int what = chance.between(0, 9);
    if (what == 0) input.press(at);
    if (what == 1) input.release();
    if (what > 1) input.move(at);
  }
  game.step();
}

TEST_F(PlayScreen, MashingNeitherFreezesTheFieldNorLeavesTheClockRunning) {
  // Drops the fixture's rigged chance, so that diamonds, raw stones and the gem of slot 0 can be
  // dealt as well.
  game.engine().random().rig = nullptr;
  Random chance(7);
  game.jumpTo(game.stage().play);
  for (int round = 0; round < 8; ++round) {
    // Refilled each round, so that time does not run out during the 300 frames, or five seconds,
    // of mashing.
    clock.nowTime = 50;
    screen.drawStone(store.set[round]);
    for (int frame = 0; frame < 300; ++frame) mash(game, chance);
    game.release();
    game.runFor(4);

    const float before = clock.nowTime;
    game.runFor(1);
    // With the finger up and four seconds to settle, the clock must not fall. It may rise, hence
    // not a test for equality.
    ASSERT_GE(clock.nowTime, before) << "round " << round;
    ASSERT_TRUE(game.runUntil([this] { return lockedGems() == 0; }, 3)) << "round " << round;
  }
  // Shows that the mashing did reach merges and shakes; otherwise the checks above would prove
  // little.
  EXPECT_GT(game.audio().plays("merge"), 0);
  EXPECT_GT(game.audio().plays("shuffleSE"), 0);

  // Through time-up, the offer and the panel, whatever the finger hits.
  clock.nowTime = 1;
  // Allows five minutes of frames for the game to leave the play scene.
  for (int frame = 0; frame < 60 * 300 && game.stage().play.active(); ++frame) mash(game, chance);
  EXPECT_FALSE(game.stage().play.active());
}

}  // namespace
}  // namespace quill::test
