/*
 * Plays a real round through holds, taps and simulated seconds, then compares the clock's raw
 * value with what the screen shows. The GameClock constructor has already begun a game when a test
 * body starts, so a test may overwrite clock.nowTime and carry on from there. The developer menu
 * has a fixture of its own, because its setting must be in the options from which the game is
 * built.
 */
#include "screen_fixture.h"

namespace quill::test {
namespace {

class GameClock : public ScreenFixture {
 protected:
  GameClock() { begin(); }

  /// What holding a gem for that long takes off the clock.
  float costOfHolding(float seconds) {
    // The first reading follows the press and the second precedes the release, so neither action
    // can add to the measured cost.
    hold(gem(0));
    const float before = clock.nowTime;
    game.runFor(seconds);
    const float cost = before - clock.nowTime;
    game.release();
    return cost;
  }
};

TEST_F(GameClock, RunsOnlyWhileAGemIsHeldAndAtAFifthInAZone) {
  EXPECT_EQ(clockReads(), "24.00");
  EXPECT_FALSE(game.showing("clockView/running"));

  EXPECT_NEAR(costOfHolding(1), 1, 1e-3);
  EXPECT_TRUE(game.showing("clockView/running"));
  const float afterRelease = clock.nowTime;
  game.runFor(1);
  EXPECT_EQ(clock.nowTime, afterRelease);
  EXPECT_FALSE(game.showing("clockView/running"));

  field.debugZoneCalc();
  // Gives the zone a second to get going, so that the whole measured hold lies inside it.
  game.runFor(1);
  EXPECT_NEAR(costOfHolding(1), 0.2, 1e-3);
}

TEST_F(GameClock, ShowsItsTimeWithoutLeadingZeros) {
  // Hundredths are cut, not rounded: 9.999 reads 9.99 rather than 10.00. A negative time reads as
  // zero.
  const std::pair<float, const char*> cases[] = {{150.25f, "150.25"}, {5.5f, "5.50"},   {100, "100.00"},
                                                 {10, "10.00"},       {9.999f, "9.99"}, {50, "50.00"},
                                                 {-1, "0.00"}};
  for (const auto& [seconds, expected] : cases) {
    clock.nowTime = seconds;
    clock.resetTimerCalc();
    EXPECT_EQ(clockReads(), expected);
  }
}

TEST_F(GameClock, CuesEachOfTheLastSecondsOnlyWhileAGemIsHeld) {
  clock.nowTime = 5.9f;
  // Shaking brings the clock below 5 with no gem held, so that threshold passes in silence.
  for (int shakes = 0; shakes < 12; ++shakes) {
    game.tap("shake");
    game.runFor(0.2f);
  }
  ASSERT_LT(clock.nowTime, 4.9f);
  EXPECT_EQ(game.audio().plays("cdSE"), 0);
  game.runFor(3);

  clock.nowTime = 7;
  // The cues come as the clock crosses 5, 4, 3 and 2: at 7 - 1.9 = 5.1 there is none yet, at 4.9
  // one, at 1.4 four.
  hold(gem(0));
  game.runFor(1.9f);
  EXPECT_EQ(game.audio().plays("cdSE"), 0);
  game.runFor(0.2f);
  EXPECT_EQ(game.audio().plays("cdSE"), 1);
  EXPECT_TRUE(game.showing("countDown/second"));
  game.runFor(3.5f);
  EXPECT_EQ(game.audio().plays("cdSE"), 4);
}

TEST_F(GameClock, EndsTheGameOnceWhileTheFingerStaysDown) {
  clock.nowTime = 0.5f;
  hold(gem(0));
  // The finger stays down for about 2.5 s past zero, which must not play the end sound again.
  game.runFor(3);
  EXPECT_TRUE(field.endFlag);
  EXPECT_EQ(clockReads(), "0.00");
  EXPECT_EQ(game.audio().plays("endSE"), 1);

  // Lifting that finger over END is no tap.
  game.moveTo(game.object("timeUp/end").worldPosition());
  game.release();
  game.runFor(1);
  EXPECT_EQ(animator.currentState(), "Base Layer.end");

  takeExtraTime();
  game.runFor(2);
  EXPECT_EQ(clockReads(), "8.00");
}

TEST_F(GameClock, TheZoneTimerCountsRealTimeAndStandsWhileTimeIsUp) {
  field.zoneTimeUpdateCalc(10.51f);
  field.debugZoneCalc();
  // One frame of 1/60 s leaves 10.493, shown as 10.49. The zone time falls although no gem is
  // held.
  game.step();
  EXPECT_EQ(face("zoneTime"), "10.49");
  game.runFor(1);
  EXPECT_EQ(face("zoneTime"), "9.49");

  runOutOfTime();
  EXPECT_EQ(face("zoneTime"), "9.49");
  takeExtraTime();
  game.runFor(10);
  EXPECT_EQ(face("zoneTime"), "0.00");
}

class PlayDeveloperMenu : public ScreenFixture {
 protected:
  PlayDeveloperMenu() : ScreenFixture(withMenu()) { begin(); }

  // Static, because it supplies the base constructor's argument, before this class's own part
  // exists.
  static GameOptions withMenu() {
    GameOptions options;
    options.settings.developerMenu = true;
    return options;
  }

  void choose(const std::string& action) {
    game.tap("play/developer");
    game.tap(action);
    game.tap("play/developer");
  }
};

TEST_F(PlayDeveloperMenu, ReachesEveryOperation) {
  choose("Freeze the clock");
  choose("Show the finger");
  hold(gem(0));
  game.runFor(1);
  EXPECT_EQ(clock.nowTime, timeScript::kGameSeconds);
  EXPECT_TRUE(game.showing("play/hand"));
  game.release();

  choose("Drop an item");
  EXPECT_TRUE(game.runUntil([this] { return screen.itemReady(); }, 2));
  choose("Earn 10,000 coins");
  EXPECT_EQ(store.getCoins, 10000);
  choose("Start a zone");
  EXPECT_TRUE(field.feeverFlag);
  // Not done through choose(), whose closing tap would come after the end of the game.
  game.tap("play/developer");
  game.tap("End the game");
  game.step();
  EXPECT_TRUE(field.endFlag);
  EXPECT_EQ(clockReads(), "0.00");
}

TEST_F(GameClock, HasNoDeveloperMenuByDefault) { EXPECT_FALSE(game.showing("play/developer")); }

}  // namespace
}  // namespace quill::test
