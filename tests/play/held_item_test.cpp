/*
 * Covers an item's way from the field to the slot and what using it does to the gems. Tests
 * usually call beginWithRubies(), then use(), which puts an item in the slot and taps it, and then
 * finishMerge(), which waits for ItemFlag() to fall. A colour item locks the gems of its colour
 * and merges them one by one into the last, so the tests look at counts, locks and the mission at
 * chosen moments of that merge. Time up, a zone or a gem that leaves may cut in at any of them.
 */
#include "play/items/item_script.h"
#include "screen_fixture.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

constexpr int kAnyMergeMission = 0;
constexpr int kRedMergeMission = 4;
constexpr int kItemMission = 28;

class HeldItems : public ScreenFixture {
 protected:
  void beginWithRubies(int rubies, int mission = kItemMission) {
    // Set ahead of begin(), so that the round counts towards this mission from its start.
    store.missionFlag = mission;
    begin();
    for (int i = 0; i < rubies; ++i) paint(gem(i), gem_id::kRuby);
  }

  void use(int gemId) {
    screen.drawStone(gemId);
    game.tap("itemSlot");
  }

  void finishMerge() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(game.runUntil([this] { return !screen.ItemFlag(); }, 3));
  }

  int shownItem() const { return game.object("heldItem/gem").get<GemView>().shown(); }
  int diamonds() const {
    return countGems([](const tumType& each) { return each.isDiamond(); });
  }
};

TEST_F(HeldItems, AnItemFliesToTheSlotFromAnywhereAndReplacesTheOneHeld) {
  begin();
  int slot = -1;
  // Captures slot by reference, so each pass of the loop draws a different one: 1, 3, 5 and 7.
  game.engine().random().rig = [&slot](int, int) { return slot; };
  for (const Vec2 from : {Vec2(-2.6f, 5.8f), Vec2(0, 1), Vec2(-2.6f, -3.7f), Vec2(1.94f, -3)}) {
    slot += 2;
    field.getStoneCalc(from);
    game.runFor(0.35f);
    // The item rests where it appeared before it sets off; by 1.45 s it is in the slot and has
    // replaced the previous one.
    EXPECT_EQ(Vec2(game.object("flyingItem").position), from);
    game.runFor(1.1f);
    EXPECT_TRUE(game.showing("heldItem"));
    EXPECT_EQ(shownItem(), store.set[slot]);
    game.runFor(2);
    EXPECT_FALSE(game.showing("flyingItem"));
  }
  EXPECT_EQ(game.audio().plays("itemSE"), 4);
}

TEST_F(HeldItems, EveryZoneGemFliesAndWaitsAsTheOneDarkItem) {
  begin();
  game.engine().random().rig = [](int, int) { return kFirstZoneSlot; };
  for (const int gemId : {kFirstZoneGemId, 203, 208}) {
    store.set[kFirstZoneSlot] = gemId;
    field.getStoneCalc({0, 1});
    game.runFor(0.35f);
    EXPECT_EQ(game.object("flyingItem/gem").get<GemView>().shown(), kZoneItemPicture) << gemId;
    game.runFor(1.1f);
    EXPECT_EQ(shownItem(), kZoneItemPicture) << gemId;
    game.runFor(2);
  }
}

TEST_F(HeldItems, AColourItemMergesItsColourIntoTheLastGem) {
  beginWithRubies(4, kRedMergeMission);
  use(gem_id::kRuby);
  EXPECT_FALSE(game.showing("heldItem"));
  EXPECT_EQ(lockedGems(), 4);
  game.runFor(0.7f);
  // The first merge falls between 0.7 s and 0.85 s. Other tests rely on this moment to interrupt a
  // merge that has begun.
  EXPECT_EQ(gem(1).mNum, 1);
  game.runFor(0.15f);
  EXPECT_EQ(gem(1).mNum, 2);

  // An item that arrives meanwhile waits its turn.
  use(kFirstZoneGemId);
  EXPECT_FALSE(field.blackFlag);
  finishMerge();
  EXPECT_TRUE(screen.itemReady());

  EXPECT_EQ(gem(3).mNum, 4);
  // A gem's area grows with its count, so four gems in one give twice the width.
  EXPECT_NEAR(gem(3).object().scale.x, 2, 1e-4);
  EXPECT_EQ(lockedGems(), 0);
  EXPECT_EQ(countGems([](const tumType&) { return true; }), 27);
  // Four gems need three merges, and the mission counts merges, not gems.
  EXPECT_EQ(field.mission.missionNum, 3);
  EXPECT_EQ(game.audio().plays("MergeSE"), 3);
}

TEST_F(HeldItems, AColourItemFollowsItsGemsSlotAndDoesNotCountAsPlainMerges) {
  // Swaps the slots and the recorded positions together, so the gem's number no longer equals its
  // slot and a mix-up of the two would show.
  std::swap(store.set[0], store.set[6]);
  std::swap(store.gemData[0].position, store.gemData[6].position);
  beginWithRubies(0, kAnyMergeMission);
  const int rubies = countGems([](const tumType& each) { return each.GemNum == gem_id::kRuby; });
  use(gem_id::kRuby);
  finishMerge();
  EXPECT_EQ(
      countGems([=](const tumType& each) { return each.GemNum == gem_id::kRuby && each.mNum == rubies; }), 1);
  // With fewer than two rubies there would be no merge, and the mission's zero would prove
  // nothing.
  EXPECT_GT(rubies, 1);
  EXPECT_EQ(field.mission.missionNum, 0);
}

TEST_F(HeldItems, AnItemThatCannotActStaysHeldAndUncounted) {
  // A lone ruby has no partner, so the item is refused with a sound and stays in the slot.
  beginWithRubies(1);
  use(gem_id::kRuby);
  EXPECT_EQ(game.audio().plays("shuffleSE"), 1);
  EXPECT_EQ(lockedGems(), 0);
  EXPECT_TRUE(screen.itemReady());

  field.debugZoneCalc();
  use(kFirstSpecialGemId);
  EXPECT_TRUE(screen.itemReady());

  runOutOfTime();
  screen.drawStone(kFirstZoneGemId);
  // Called directly, to reach the item's own check for time up without depending on a tap.
  screen.ItemCalc();
  EXPECT_TRUE(screen.itemReady());
  EXPECT_EQ(field.mission.missionNum, 0);
}

TEST_F(HeldItems, ASpecialItemMakesTwoDiamondsOfSingleGemsAndAZoneItemStartsBlackMode) {
  beginWithRubies(0);
  // Neither a grown gem nor one whose lastKind is the raw stone may become a diamond, so the
  // choice falls on gems 2 and 3.
  gem(0).mNum = 2;
  gem(1).lastKind = kRawStoneKind;
  use(kFirstSpecialGemId);
  game.runFor(2);
  EXPECT_TRUE(gem(2).isDiamond() && gem(3).isDiamond());
  EXPECT_EQ(diamonds(), 2);

  use(kFirstZoneGemId);
  game.runFor(1.2f);
  EXPECT_TRUE(field.blackFlag && game.showing("blackMode") && game.showing("blackGauge"));
  game.runFor(4);
  EXPECT_FALSE(game.showing("blackMode") || game.showing("blackGauge"));
  EXPECT_EQ(field.mission.missionNum, 2);
}

TEST_F(HeldItems, TheMergeSkipsGemsThatHaveLeftEvenWhenTheirObjectsAreBack) {
  beginWithRubies(5);
  use(gem_id::kRuby);
  // Gem 4 would have been the last to receive the others, so gem 3 takes its place and ends with
  // 0, 2 and 3.
  for (const int leaving : {1, 4}) field.retire(gem(leaving));
  field.CreateTumPool();
  // Back in the same object and the same colour, gem 1 is nevertheless a new gem and must keep its
  // count of 1.
  paint(gem(1), gem_id::kRuby);
  finishMerge();

  EXPECT_EQ(gem(3).mNum, 3);
  EXPECT_EQ(gem(1).mNum, 1);
  EXPECT_EQ(gem(4).mNum, 1);
  EXPECT_EQ(lockedGems(), 0);
}

TEST_F(HeldItems, GemsOfAChainThatIsStillMergingCountOnce) {
  beginWithRubies(27);
  hold(gem(0));
  game.step(20);
  for (int i = 1; i <= 14; ++i) game.moveTo(gem(i).object().worldPosition());
  game.release();
  use(gem_id::kRuby);
  // Both merges must be under way at once, or the test would not cover their overlap.
  ASSERT_TRUE(field.mergeLock() && screen.ItemFlag());
  finishMerge();
  game.runFor(0.5f);

  int rubies = 0;
  for (const auto& each : field.gems()) {
    if (each->GemNum == gem_id::kRuby) {
      // Merging only moves counts between gems, so the sum stays 27. A gem taken by both merges
      // would raise it.
      rubies += each->mNum;
    } else {
      EXPECT_EQ(each->mNum, 1);
    }
  }
  EXPECT_EQ(rubies, 27);
  EXPECT_EQ(lockedGems(), 0);
}

TEST_F(HeldItems, AZoneEndsTheMergeAndFreesItsGems) {
  beginWithRubies(5);
  use(gem_id::kRuby);
  game.runFor(0.85f);
  field.debugZoneCalc();
  game.step();
  // The item is spent even though the zone stopped its merge halfway.
  EXPECT_FALSE(screen.ItemFlag() || screen.itemReady());
  EXPECT_EQ(lockedGems(), 0);
}

TEST_F(HeldItems, TheMergeWaitsThroughTimeUpAndGoesOnInTheExtraTime) {
  beginWithRubies(4);
  use(gem_id::kRuby);
  game.runFor(0.85f);
  runOutOfTime();
  EXPECT_EQ(gem(1).mNum, 2);

  takeExtraTime();
  finishMerge();
  EXPECT_EQ(gem(3).mNum, 4);
  EXPECT_NEAR(gem(3).object().scale.x, 2, 1e-4);
}

TEST_F(HeldItems, AMergeCutShortByTheEndLeavesNothingForTheNextGame) {
  beginWithRubies(6);
  use(gem_id::kRuby);
  game.runFor(1);
  runOutOfTime();
  endGame();

  beginWithRubies(3);
  use(gem_id::kRuby);
  game.runFor(0.7f);
  // A gem still listed from the previous round would show up here as a fourth lock.
  EXPECT_EQ(lockedGems(), 3);
  finishMerge();
  EXPECT_EQ(gem(2).mNum, 3);
}

TEST(ColourItem, LeavesGemsThatTurnIntoDiamondsLockedUntilTheyAre) {
  StillField still;
  const StillField::Gems gems = still.row({kDiamondKind, kRed, kRed, kRed});
  still.trace({gems[0], gems[1]});
  still.screen.drawStone(gem_id::kRuby);
  still.game.tap("itemSlot");
  ASSERT_TRUE(still.screen.ItemFlag());

  // A zone gives the merge up.
  still.place({kGreen, {0, -10}, 12}).DeathCalc();
  still.game.step();
  ASSERT_FALSE(still.screen.ItemFlag());
  // Starts at 1 because gem 0 is the diamond that causes the change. The reds are locked by the
  // change too, so the abandoned item merge must not release them.
  for (std::size_t i = 1; i < gems.size(); ++i) EXPECT_TRUE(gems[i]->changing() && gems[i]->mergeFlag) << i;

  still.game.runFor(0.6f);
  for (std::size_t i = 1; i < gems.size(); ++i) EXPECT_TRUE(gems[i]->isDiamond() && !gems[i]->mergeFlag) << i;
}

}  // namespace
}  // namespace quill::test
