/*
 * Checks the two modes that change the field for a while: the zone, which turns small gems into
 * zone gems for some seconds, and the black mode, in which a touch bursts a whole colour. A zone
 * is begun by a big burst through start() or directly by debugZoneCalc(), and skipTo() brings its
 * end close. The tests then follow the zone's timer through merges, restarts, time-up and extra
 * time, and look at which gems keep their zone mark.
 */
#include <gtest/gtest.h>

#include "play/clock/zone_timer_script.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

class ZoneMode : public testing::Test, public StillField {
 protected:
  /// Starts a zone of twelve seconds.
  void start() { place({kRed, {0, -10}, 12}).DeathCalc(); }
  // The timer counts up, so the time left is set through what has passed: 4 seconds left of 12
  // means 8 elapsed.
  void skipTo(float secondsLeft) { field.zone.feeverTimer = field.zone.zoneTime - secondsLeft; }
  Gems zoneRow(std::size_t count) { return row(std::vector<int>(count, kFirstZoneKind)); }
};

TEST_F(ZoneMode, ChangesSmallGemsSkyAndMusicAndChangesThemBack) {
  field.mission = {.missionKind = 22};
  tumType& pair = place({kGreen, {-1.5f, 1}, 2});
  tumType& big = place({kGreen, {0, 1}, 3});
  tumType& diamond = place({kDiamondKind, {1.5f, 1}});
  start();
  game.runFor(1);
  // The pair becomes a single zone gem, while three merges or a diamond are left as they are.
  EXPECT_EQ(familyOfGem(pair.GemNum), GemFamily::kZone);
  EXPECT_EQ(pair.mNum, 1);
  EXPECT_EQ(big.GemNum, kGreen);
  EXPECT_TRUE(diamond.isDiamond());
  EXPECT_EQ(field.mission.missionNum, 1);
  EXPECT_TRUE(game.showing("play/fractal"));
  EXPECT_TRUE(game.audio().playing("zoneBGM") && !game.audio().playing("mainBGM"));

  // 11.9 of the 12 seconds have now passed; the next second goes beyond the end.
  game.runFor(10.9f);
  EXPECT_TRUE(field.feeverFlag);
  EXPECT_TRUE(big.life == 2 && big.zoneFlag) << "a gem that respawns in the zone is a zone gem";
  game.runFor(1);
  EXPECT_FALSE(field.feeverFlag);
  EXPECT_EQ(pair.GemNum, kGreen);
  EXPECT_FALSE(game.showing("play/fractal"));
  EXPECT_TRUE(game.showing("sky"));
  EXPECT_TRUE(game.audio().playing("mainBGM") && !game.audio().playing("zoneBGM"));
}

TEST_F(ZoneMode, ZoneGemsBurstAtOnceAndPayMoreCoins) {
  start();
  game.runFor(4);
  // Cleared after the zone's own start has paid out, so that only the coins of the six gems are
  // counted.
  game.store().getCoins = 0;
  const Gems gems = zoneRow(6);
  trace(gems);
  finishMerges();
  EXPECT_LE(awaitBurst(*gems.back()), 12);
  game.runFor(3);
  EXPECT_GE(game.store().getCoins, 6);
  EXPECT_EQ(game.audio().plays("zoneFire_mSE"), 1);
}

TEST_F(ZoneMode, ABigBurstRestartsItWithoutABonus) {
  start();
  const float time = clock.nowTime;
  // Tried with an ordinary gem and a diamond. Both set the elapsed time back to 0, but neither
  // lengthens the zone beyond 12 seconds or adds to the clock.
  for (const int kind : {kRed, kDiamondKind}) {
    skipTo(4);
    awaitBurst(place({.kind = kind, .mergeCount = 20}));
    EXPECT_EQ(field.zone.feeverTimer, 0);
    EXPECT_EQ(field.zone.zoneTime, 12);
    EXPECT_EQ(clock.nowTime, time);
  }
}

TEST_F(ZoneMode, ItsTimerRefillsWhenABigBurstRestartsIt) {
  const zoneTimerScript& timer = game.object("play/zoneTimer").get<zoneTimerScript>();
  start();
  game.runFor(8);
  awaitBurst(place({.mergeCount = 20}));
  // More than 14 seconds since the start, so the zone is still on only because the burst restarted
  // it. The timer on screen has to show the new remainder.
  game.runFor(6);
  ASSERT_TRUE(field.feeverFlag);
  EXPECT_NEAR(timer.nowTime, field.zone.zoneTime - field.zone.feeverTimer, 0.02f);
}

TEST_F(ZoneMode, ItsTimeStandsStillDuringAMerge) {
  start();
  trace(zoneRow(7));
  const float elapsed = field.zone.feeverTimer;
  // Twenty frames into the merge the elapsed time has to be exactly the same, not merely close.
  game.step(20);
  ASSERT_TRUE(field.chain1.mergeComboFlag);
  EXPECT_EQ(field.zone.feeverTimer, elapsed);
}

TEST_F(ZoneMode, OnlyAChainOfThreeOutlastsIt) {
  for (const std::size_t length : {2u, 3u}) {
    StillField still;
    still.field.debugZoneCalc();
    const Gems gems = still.row(std::vector<int>(length, kFirstZoneKind));
    still.drag(gems);
    // Ends the zone on the next step, while the finger still holds the chain. Three gems keep
    // their mark and merge into one of three; two lose it and stay single.
    still.field.zone.feeverTimer = still.field.zone.zoneTime;
    still.game.step();
    ASSERT_FALSE(still.field.feeverFlag);
    still.game.release();
    still.finishMerges();
    EXPECT_EQ(gems.back()->zoneFlag, length == 3);
    EXPECT_EQ(gems.back()->mNum, length == 3 ? 3 : 1);
  }
}

TEST_F(ZoneMode, AChainThatHasMergedKeepsNoZoneGemsPastTheEnd) {
  field.debugZoneCalc();
  const Gems first = zoneRow(4);
  const Gems second = row(std::vector<int>(7, kFirstZoneKind), 3);
  const Gems third = row({kFirstZoneKind, kFirstZoneKind}, -1);
  trace(first);
  trace(second);
  // The chain of four finishes before the chain of seven. The first chain is then free to take up
  // the third row while the second is still merging.
  ASSERT_TRUE(game.runUntil([this] { return !field.isTap(); }, 1));
  drag(third);
  ASSERT_TRUE(field.isTap() && field.chain2.mergeComboFlag);

  // The finger stays down, so the second chain is not reset when its merge is over.
  skipTo(0);
  ASSERT_TRUE(game.runUntil([this] { return !field.feeverFlag; }, 1));
  EXPECT_FALSE(field.isTap());
  for (const tumType* gem : third) EXPECT_FALSE(gem->zoneFlag);
}

TEST_F(ZoneMode, TimeUpFreezesItAndTheExtraTimeResumesIt) {
  start();
  skipTo(2);
  timeUp();
  takeExtraTime();
  // Two seconds were left at time-up. The zone lasts 1.8 seconds into the extra time and is over
  // at 2.1, so the wait in between cost nothing.
  game.runFor(1.8f);
  EXPECT_TRUE(field.feeverFlag);
  game.runFor(0.3f);
  EXPECT_FALSE(field.feeverFlag);
}

TEST_F(ZoneMode, AStartAfterTimeUpWaitsForTheExtraTime) {
  tumType& small = place({kGreen});
  timeUp();
  start();
  // The big burst came after time-up, so the small gem stays ordinary until the extra time begins.
  EXPECT_FALSE(small.zoneFlag);

  game.tap("offer/video");
  game.runFor(1);
  EXPECT_FALSE(game.audio().playing("mainBGM"));
  game.tap("video/close");
  ASSERT_TRUE(game.runUntil([this] { return game.canTap("offer/video"); }, 5));
  // The zone is only waiting, so closing the video has to bring back the ordinary music.
  EXPECT_TRUE(game.audio().playing("mainBGM") && !game.audio().playing("zoneBGM"));

  takeExtraTime();
  EXPECT_TRUE(small.zoneFlag);
  EXPECT_TRUE(game.audio().playing("zoneBGM") && !game.audio().playing("mainBGM"));
}

TEST(BlackMode, ATouchBurstsTheWholeColourForFourAndAHalfSeconds) {
  StillField still;
  const auto gems = still.row({kRed, kGreen, kRed, kGreen, kRed});
  still.field.blackFlag = true;
  still.trace({gems[0]});
  for (const tumType* gem : gems) EXPECT_EQ(gem->onField(), gem->GemNum == kGreen);
  // One touch on a red gem takes the three reds at 10 each and leaves the two greens.
  EXPECT_EQ(still.field.score, 30);

  still.game.runFor(4.4f);
  EXPECT_TRUE(still.field.blackFlag);
  // 4.55 seconds in all, just past the end. The touch on a green gem now bursts nothing, so the
  // score stays at 30.
  still.game.runFor(0.15f);
  still.trace({gems[1]});
  EXPECT_EQ(still.field.score, 30);
}

}  // namespace
}  // namespace quill::test
