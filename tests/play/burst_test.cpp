/*
 * Checks what a burst pays and what becomes of the gem, by letting single gems burst on a still
 * field. A gem bursts by waiting, by a direct call or by an explosion, and the tests then compare
 * score, experience, coins, clock and zone. Some effects come at once and others over later
 * frames, so the order of steps and checks matters. The later tests cover bursts around the end of
 * the time, the missions and gems that come back.
 */
#include <gmock/gmock.h>

#include "numbers/digit_script.h"
#include "numbers/get_time_script.h"
#include "platform/graphics/camera.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Up to 3 gems the score is the base; from there to 12 the values fit base * (count - 2), as in 32
// * 3 = 96 for 5 and 32 * 10 = 320 for 12. At 20 it is far above that line. A score of exactly 500
// gets no scale; anything checked above it does.
TEST(Payout, ScoresGrowWithTheMergeCount) {
  const std::pair<int, float> scores[] = {{1, 32}, {3, 32}, {4, 64}, {5, 96}, {12, 320}, {20, 852.48f}};
  for (const auto& [mergeCount, score] : scores) EXPECT_FLOAT_EQ(burstScore(32, mergeCount), score);
  EXPECT_EQ(rebirthScore(32, 11), 32);
  EXPECT_EQ(rebirthScore(32, 12), 320);

  EXPECT_EQ(popupScale(500), std::nullopt);
  EXPECT_EQ(popupScale(500.5f), 1);
  EXPECT_EQ(popupScale(12000), 1.5f);
}

enum class Cause { kWait, kForced, kExplosion };
enum class Fate { kLeaves, kFiresSkill, kReborn, kStartsZone };

// One row of the table: what bursts and how, then what must follow. The coins are a lowest and a
// highest number, as the payout may vary. Rows that start no zone leave grant at zero, which also
// demands that the clock gains nothing.
struct BurstCase {
  Cause cause;
  int kind;
  int mergeCount;
  Fate fate;
  float score;
  CoinClass coins;
  ZoneGrant grant{0, 0};
};

// The rows sit on both sides of each change of fate: 4 and 5, 6 and 7, 11 and 12. The cause alters
// more than the coins: a diamond of 3 starts a zone after waiting, but simply leaves when forced.
constexpr BurstCase kBursts[] = {
    {Cause::kWait, kRed, 3, Fate::kLeaves, 10, {1, 1}},
    {Cause::kWait, kRed, 4, Fate::kLeaves, 20, {1, 1}},
    {Cause::kWait, kRed, 5, Fate::kFiresSkill, 30, {2, 3}},
    {Cause::kWait, kRed, 6, Fate::kFiresSkill, 40, {2, 3}},
    {Cause::kWait, kRed, 7, Fate::kReborn, 10, {3, 6}},
    {Cause::kWait, kRed, 11, Fate::kReborn, 10, {3, 6}},
    {Cause::kWait, kRed, 12, Fate::kStartsZone, 100, {5, 8}, {12, 2.5f}},
    {Cause::kWait, kRed, 20, Fate::kStartsZone, 266.4f, {20, 20}, {15.2f, 5.7f}},
    {Cause::kWait, kDiamondKind, 3, Fate::kStartsZone, 500, {5, 8}, {12, 3}},
    {Cause::kWait, kDiamondKind, 4, Fate::kStartsZone, 1000, {5, 8}, {14.5f, 5}},
    {Cause::kForced, kRed, 12, Fate::kStartsZone, 100, {20, 20}, {12, 2.5f}},
    {Cause::kForced, kDiamondKind, 3, Fate::kLeaves, 500, {1, 1}},
    {Cause::kExplosion, kRed, 2, Fate::kLeaves, 10, {1, 1}},
    {Cause::kExplosion, kRed, 5, Fate::kFiresSkill, 30, {1, 1}},
    {Cause::kExplosion, kRed, 7, Fate::kReborn, 10, {1, 1}},
    {Cause::kExplosion, kRed, 13, Fate::kStartsZone, 116.6f, {1, 1}, {12.4f, 2.9f}},
};

TEST(Bursts, PayByTierAndCause) {
  for (const BurstCase& c : kBursts) {
    // The row number is the distance of c from the start of the table, so c has to stay a
    // reference; a copy would have no place in the array.
    SCOPED_TRACE(testing::Message() << "row " << &c - kBursts);
    StillField still;
    tumType& gem = still.place({.kind = c.kind, .mergeCount = c.mergeCount});
    // Read before the burst, because a reborn gem becomes a diamond while the experience belongs
    // to the kind it was.
    const int gemId = gem.GemNum;
    if (c.cause == Cause::kWait) still.awaitBurst(gem);
    if (c.cause == Cause::kForced) gem.DeathCalc();
    if (c.cause == Cause::kExplosion) gem.ExplosionDeathCalc();

    EXPECT_FLOAT_EQ(still.field.score, c.score);
    EXPECT_EQ(still.game.store().getExp, c.mergeCount);
    EXPECT_EQ(still.game.store().gemData[gemId].getExp, c.mergeCount);
    // A reborn gem stays on the field as a diamond of merge count 1, and so it is the one fate
    // that leaves the pool of waiting gems empty.
    EXPECT_EQ(gem.onField() && gem.isDiamond() && gem.mNum == 1, c.fate == Fate::kReborn);
    EXPECT_EQ(still.field.pool.waiting().size(), c.fate == Fate::kReborn ? 0 : 1);
    // The comparison yields 0 or 1, so exactly one explosion effect is expected for these two
    // fates and none for the others.
    EXPECT_EQ(still.effects("explosionEff").size(), c.fate == Fate::kFiresSkill || c.fate == Fate::kReborn);
    EXPECT_EQ(still.field.feeverFlag, c.fate == Fate::kStartsZone);
    EXPECT_FLOAT_EQ(still.clock.nowTime, 24 + c.grant.clockBonus);

    // The score popup and the zone's values are read two frames after the burst, the score and
    // experience above right after it.
    still.game.step(2);
    EXPECT_EQ(still.effects("PointObj").at(0)->get<digitScript>().shown(), long(c.score));
    if (c.fate == Fate::kStartsZone) {
      EXPECT_FLOAT_EQ(still.field.zone.zoneTime, c.grant.zoneTime);
      EXPECT_FLOAT_EQ(still.effects("GetTimeObj").at(0)->get<GetTimeScript>().num, c.grant.clockBonus);
    }
    const bool shaken = still.game.scene().camera().shake != Vec2(0);
    EXPECT_EQ(shaken, c.fate == Fate::kReborn || c.fate == Fate::kStartsZone);

    // The coins arrive over time, so they are counted after four more seconds.
    still.game.runFor(4);
    EXPECT_THAT(still.game.store().getCoins, AllOf(Ge(c.coins.least), Le(c.coins.most)));
  }
}

// A gem that bursts after time is up still pays score, experience and coins, while the clock stays
// at 0. One case ends the game and finds the payout in its record; the other takes the extra time
// and gets exactly 8, with nothing added by the burst.
TEST(Bursts, OfZoneGemsComeWhileTimeIsUpAndBelongToTheGameThatEnds) {
  enum class Then { kEnd, kContinue };
  struct Case {
    int gemId;
    int mergeCount;
    Then then;
    float score;
    int exp;
  };
  // The second is the red opal, whose burst would add time.
  for (const Case& c :
       {Case{kFirstZoneGemId, 5, Then::kEnd, 96, 5}, Case{203, 12, Then::kContinue, 800, 12}}) {
    SCOPED_TRACE(c.gemId);
    // The gem's id is put into the store by the set-up function handed to StillField, not
    // afterwards on the finished field.
    StillField still({}, [&](Game& game) { game.store().set[kFirstZoneSlot] = c.gemId; });
    tumType& gem = still.place({.kind = kFirstZoneKind, .mergeCount = c.mergeCount});
    still.timeUp();
    EXPECT_LE(still.awaitBurst(gem), 12);
    EXPECT_FLOAT_EQ(still.field.score, c.score);
    EXPECT_EQ(still.store.getExp, c.exp);
    EXPECT_EQ(still.clock.nowTime, 0);
    still.game.runFor(3);
    EXPECT_THAT(still.store.getCoins, Ge(1));

    if (c.then == Then::kEnd) {
      still.endGame();
      EXPECT_FLOAT_EQ(still.store.lastGame.baseScore, c.score);
      EXPECT_EQ(still.store.lastGame.exp, c.exp);
      EXPECT_THAT(still.store.lastGame.coins, Ge(1));
    } else {
      still.takeExtraTime();
      EXPECT_EQ(still.clock.nowTime, 8);
    }
  }
}

// The coins of a burst fly out one after the other, and the gem is waiting to come back meanwhile. Its last
// burst before time-up pays every one of them, however soon time runs out after it.
TEST(Bursts, JustBeforeTimeUpPayEveryCoinOfTheGameThatEnds) {
  // A zone gem of merge count 6 flies out 5 to 8 coins and pays one more as it leaves.
  constexpr CoinClass kPaid{6, 9};
  // Delays of 0, 2 and 6 frames cut the flight of the coins at different moments. The bounds stay
  // the same for all: 5 + 1 and 8 + 1 coins.
  for (const int frames : {0, 2, 6}) {
    SCOPED_TRACE(testing::Message() << "time runs out " << frames << " frames after the burst");
    StillField still;
    tumType& gem = still.place({.kind = kFirstZoneKind, .mergeCount = 6});
    still.awaitBurst(gem);
    still.game.step(frames);
    still.runOutOfTime();
    still.endGame();
    EXPECT_THAT(still.store.lastGame.coins, AllOf(Ge(kPaid.least), Le(kPaid.most)));
  }
}

// A burst while time is up still pays, but adds no time to the clock, and a running zone keeps what it had
// left. A zone that such a burst starts waits for the extra time.
TEST(Bursts, WhileTimeIsUpAddNoTimeToTheClockOrTheZone) {
  for (const bool inZone : {false, true}) {
    SCOPED_TRACE(inZone);
    // The blue flame's supernova takes the big red gem beside it, which would start or extend a zone.
    StillField still({}, [&](Game& game) { game.store().set[kFirstZoneSlot] = 208; });
    if (inZone) {
      // A diamond of 3 that has waited starts a zone. The second that follows uses up part of it,
      // so the remaining time differs from the full time.
      still.awaitBurst(still.place({kDiamondKind, {0, -2}, 3}));
      still.game.runFor(1);
    }
    // Taken after the zone has begun, since the diamond that started it has scored as well.
    const float scoreBefore = still.field.score;
    const float zoneTimeLeft = still.field.zone.zoneTime - still.field.zone.feeverTimer;
    const float zoneTimerShows = still.zoneTimer.nowTime;
    tumType& red = still.place({kRed, {0, 1}, 12});
    still.place({kFirstZoneKind, {0, 3}, 12});
    still.timeUp();
    still.game.runFor(1);
    ASSERT_EQ(red.life, 2u);
    // The red gem of 12 pays 100, as in the table of bursts; the other 500 come from the zone gem.
    EXPECT_FLOAT_EQ(still.field.score - scoreBefore, 500 + 100);
    EXPECT_EQ(still.clock.nowTime, 0);
    EXPECT_TRUE(still.field.feeverFlag);
    if (inZone) {
      // Compared exactly: not one frame may be taken from the zone or added to it while time is
      // up.
      EXPECT_EQ(still.field.zone.zoneTime - still.field.zone.feeverTimer, zoneTimeLeft);
      EXPECT_EQ(still.zoneTimer.nowTime, zoneTimerShows);
    }

    still.takeExtraTime();
    EXPECT_EQ(still.clock.nowTime, 8);
    if (inZone) {
      EXPECT_EQ(still.field.zone.zoneTime - still.field.zone.feeverTimer, zoneTimeLeft);
    }
  }
}

// The gems lie for 2.5 seconds before the merge, so a wait counted from their placing would end
// after about 30 frames. The expected 180 show that a merge starts the three seconds afresh. The
// pair of 2 lies there longer and does not burst.
TEST(Bursts, ComeThreeSecondsAfterTheLastMerge) {
  StillField still;
  tumType& pair = still.place({kRed, {0, 3.5f}, 2});
  tumType& big = still.place({kRed, {0, 1}, 3});
  tumType& single = still.place({kRed, {-1, 1}});
  still.game.runFor(2.5f);
  still.trace({&single, &big});
  EXPECT_NEAR(still.awaitBurst(big), 180, 1);
  EXPECT_EQ(pair.mNum, 2);
}

// The cap holds back the experience of the gem kind alone: the player still gains 4 and the
// mission still counts 4.
TEST(Bursts, AGemAtItsCapEarnsNothingButThePlayerDoes) {
  StillField still;
  still.game.store().gemData[kRed].capFlag = true;
  still.field.mission = {.missionKind = 10};
  still.place({.mergeCount = 4}).DeathCalc();
  EXPECT_EQ(still.game.store().gemData[kRed].getExp, 0);
  EXPECT_EQ(still.game.store().getExp, 4);
  EXPECT_EQ(still.field.mission.missionNum, 4);
}

TEST(Bursts, TheMissionOfBigBurstsCountsFromItsSizeAndOutsideTheZoneOnly) {
  // Each call builds its own field, so neither a zone nor a count carries over from one case to
  // the next.
  const auto counted = [](int mergeCount, bool inZone) {
    StillField still;
    if (inZone) still.field.debugZoneCalc();
    still.field.mission = {.missionKind = 26};
    still.awaitBurst(still.place({.mergeCount = mergeCount}));
    return still.field.mission.missionNum;
  };
  EXPECT_EQ(counted(21, false), 0);
  EXPECT_EQ(counted(22, false), 1);
  EXPECT_EQ(counted(22, true), 0);
}

// The pointer goes down on the new diamond and stays there. After 20 frames no chain has begun;
// after 26 it has, without another press.
TEST(Bursts, ARebornDiamondHangsInItsPlaceForAMoment) {
  StillField still;
  still.field.mission = {.missionKind = 16};
  tumType& gem = still.place({.mergeCount = 8});
  still.awaitBurst(gem);
  EXPECT_EQ(still.field.mission.missionNum, 1);
  EXPECT_EQ(gem.object().scale.x, 1);

  still.drag({&gem});
  still.game.step(20);
  EXPECT_FALSE(still.field.isTap());
  still.game.step(6);
  EXPECT_TRUE(still.field.isTap());
}

// The gem starts far below the field. Within 8 frames it is on its second life, which begins when
// a gem returns, and back within 8 units of the middle.
TEST(Bursts, AGemThatEscapesComesBack) {
  StillField still;
  tumType& gem = still.place({kRed, {0, -23.8f}});
  still.game.step(8);
  EXPECT_EQ(gem.life, 2u);
  EXPECT_LT(std::abs(gem.object().position.y), 8);
}

}  // namespace
}  // namespace quill::test
