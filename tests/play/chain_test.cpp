/*
 * Traces chains over rows of gems and checks which gems light up, join and merge. A drag adds gems
 * to a chain while the pointer is down; the release starts the merges, which then run over several
 * frames into the last gem. Two chains can be under way at once, and gems in a running merge are
 * locked. Many tests therefore end by checking that no lock is left. A gem's life is 1 until it
 * has left the field and 2 once it has been sent back.
 */
#include <gmock/gmock.h>

#include "support/still_field.h"

namespace quill::test {
namespace {

using testing::ElementsAre;
using Gems = StillField::Gems;

class Chains : public testing::Test, public StillField {
 protected:
  // Either flag counts as light, so the tests do not depend on which of the two a gem was lit by.
  static std::vector<bool> lit(const Gems& gems) {
    std::vector<bool> flags;
    for (const tumType* gem : gems) flags.push_back(gem->nearFlag || gem->flashingFlag);
    return flags;
  }

  void setMission(int kind) { field.mission = {.missionKind = kind}; }
};

// The light stops at the yellow gem, and the last red one behind it stays dark although its colour
// fits.
TEST_F(Chains, TheLightFloodsOnlyTheTouchingRunOfTheHeadsColour) {
  const Gems gems = row({kRed, kRed, kRed, kYellow, kRed});
  drag({gems[0]});
  game.step(4);
  EXPECT_THAT(lit(gems), ElementsAre(true, true, true, false, false));

  // Neither the other colour, nor the gem that is cut off, nor any gem for a second time.
  for (const int i : {1, 3, 4, 0, 2, 1}) game.moveTo(gems[i]->object().position);
  // The pointer crossed 1, 3, 4, 0, 2 and 1 again, yet just 1 and 2 joined the head. The three
  // touch sounds match the three gems in the chain.
  EXPECT_THAT(field.chain1.gems(), ElementsAre(gems[0], gems[1], gems[2]));
  EXPECT_EQ(game.audio().plays("touch"), 3);

  game.release();
  EXPECT_THAT(lit(gems), testing::Each(false));
}

// Light and joining are separate: the raw stone beside the diamond is lit but does not join when
// crossed. The second green gem is neither lit nor taken, though it touches the first.
TEST_F(Chains, ADiamondLightsOnlyItsNeighboursAndARawStoneNeverJoins) {
  const Gems gems = row({kRawStoneKind, kDiamondKind, kGreen, kGreen});
  drag({gems[1], gems[0], gems[2], gems[3]});
  EXPECT_THAT(lit(gems), ElementsAre(true, true, true, false));
  EXPECT_THAT(field.chain1.gems(), ElementsAre(gems[1], gems[2]));
}

// The same slide is tried from three starting points. From an empty spot it begins a chain on
// reaching the gem; from the item slot or a raw stone it does not, even when the pointer reaches
// the gem later.
TEST_F(Chains, WhatAPressHitsFirstDecidesWhetherItStartsAChain) {
  const Gems gems = row({kRawStoneKind, kRed, kRed});
  const auto slideOntoGemFrom = [&](Vec3 start) {
    game.press(start);
    game.moveTo({0, 3.5f, 0});
    game.moveTo(gems[2]->object().position);
    const bool started = field.isTap();
    game.release();
    EXPECT_FALSE(field.isTap());
    return started;
  };
  EXPECT_TRUE(slideOntoGemFrom({2, -1, 0}));
  EXPECT_FALSE(slideOntoGemFrom(game.object("play/itemSlot").worldPosition()));
  EXPECT_FALSE(slideOntoGemFrom(gems[0]->object().position));
  // The one chain that started held a single gem, so its release merged nothing.
  EXPECT_EQ(gems[2]->mNum, 1);
}

// One merge happens at the release and the next 7 frames later: after 5 frames the count is
// unchanged, after 7 it is 3. The gem taken in is already on its second life and off the field.
// The area grows with the count, so the scale for 2 gems is the root of 2.
TEST_F(Chains, MergesIntoTheLastGemOneStepAtATime) {
  setMission(0);
  const Gems gems = row({kRed, kRed, kRed, kRed, kRed});
  trace(gems);
  EXPECT_EQ(gems[1]->mNum, 2) << "the first step answers the release";
  EXPECT_EQ(gems[0]->life, 2u);
  EXPECT_GE(std::abs(gems[0]->object().position.y), 5.5f);
  EXPECT_FLOAT_EQ(gems[1]->object().scale.x, 1.4142137f);
  EXPECT_EQ(field.score, 0);

  game.step(5);
  EXPECT_EQ(gems[2]->mNum, 1);
  game.step(2);
  EXPECT_EQ(gems[2]->mNum, 3);

  finishMerges();
  EXPECT_EQ(gems[4]->mNum, 5);
  EXPECT_FLOAT_EQ(gems[4]->CurrentArea, 5 * tumType::kSingleArea);
  // Four merges pay 0, 2.5, 5 and 7.5, each one 2.5 more than the one before.
  EXPECT_EQ(field.score, 0 + 2.5f + 5 + 7.5f);
  EXPECT_EQ(game.store().getExp, 4);
  EXPECT_EQ(field.mission.missionNum, 4);
  EXPECT_EQ(game.audio().plays("merge"), 5) << "the last step rings twice";
  EXPECT_EQ(lockedGems(), 0);
}

// Three gems make two merges, so the red row counts 2; the two yellow merges add nothing.
TEST_F(Chains, AColourMissionCountsOnlyItsFamily) {
  setMission(5);
  trace(row({kRed, kRed, kRed}));
  finishMerges();
  trace(row({kYellow, kYellow, kYellow}, 3));
  finishMerges();
  EXPECT_EQ(field.mission.missionNum, 2);
}

// The gem reaches 1 + 11 = 12 and uses the other sound for it. This single step is also the last,
// so it rings twice.
TEST_F(Chains, ABigGemRingsWithItsOwnSound) {
  trace({&place({kRed, {-1.5f, 1}}), &place({kRed, {0.05f, 1}, 11})});
  game.step();
  EXPECT_EQ(game.audio().plays("merge"), 0);
  EXPECT_EQ(game.audio().plays("highMergeSE"), 2);
}

TEST_F(Chains, ASecondChainIsTracedWhileTheFirstMerges) {
  const Gems first = row({kRed, kRed, kRed, kRed, kRed, kRed});
  const Gems second = row({kGreen, kGreen, kGreen}, 3);
  trace(first);
  // This gem still waits for its turn in the running merge, so the press on it must not open the
  // second chain.
  game.press(first[4]->object().position);
  EXPECT_FALSE(field.isTap2()) << "a locked gem heads no chain";
  game.release();

  trace(second);
  EXPECT_TRUE(field.chain1.mergeComboFlag && field.chain2.mergeComboFlag);
  finishMerges();
  EXPECT_EQ(first[5]->mNum, 6);
  EXPECT_EQ(second[2]->mNum, 3);
  EXPECT_EQ(lockedGems(), 0);
}

// Each case lists the gems that burst during the drag and the counts left at the end. A single gap
// is bridged: without gem 2 the other four still unite. Two gaps in a row split the chain: without
// 2 and 3, the first two merge into gem 1 and gem 4 stays alone. If the last gem is gone, the one
// before it takes its place.
TEST_F(Chains, GemsThatBurstDuringTheTraceAreSkipped) {
  struct Case {
    std::vector<int> bursting;
    std::vector<int> mergeCounts;
  };
  // 0 stands for a gem that has left.
  const Case cases[] = {{{0}, {0, 0, 0, 0, 4}},    {{2}, {0, 0, 0, 0, 4}},
                        {{4}, {0, 0, 0, 4, 0}},    {{0, 1}, {0, 0, 0, 0, 3}},
                        {{2, 3}, {0, 2, 0, 0, 1}}, {{0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bursting));
    StillField still;
    const Gems gems = still.row({kRed, kRed, kRed, kRed, kRed});
    still.drag(gems);
    for (const int i : c.bursting) gems[i]->DeathCalc();
    still.game.step(6);
    still.game.release();
    still.finishMerges();

    std::vector<int> mergeCounts;
    for (const tumType* gem : gems) {
      mergeCounts.push_back(gem->life == 1 ? gem->mNum : 0);
      EXPECT_LE(gem->life, 2u) << "a gem that has come back is not merged";
      EXPECT_FALSE(gem->mergeFlag);
    }
    EXPECT_EQ(mergeCounts, c.mergeCounts);
  }
}

// Waits until the first chain has finished, so that the second one is traced while the first is
// empty. The second must still drop its own head when that bursts; the two gems left then merge to
// 2.
TEST_F(Chains, TheSecondChainForgetsItsHeadAlthoughTheFirstHasNone) {
  const Gems first = row({kRed, kRed, kRed});
  const Gems second = row({kGreen, kGreen, kGreen}, 3);
  trace(first);
  drag(second);
  game.runFor(0.3f);
  ASSERT_FALSE(field.chain1.mergeComboFlag);

  second[0]->DeathCalc();
  game.step(6);
  game.release();
  finishMerges();
  EXPECT_EQ(second[0]->life, 2u);
  EXPECT_EQ(second[2]->mNum, 2);
}

// When the head bursts, its follower becomes the carrier of a chain with one gem. The release must
// leave it alone: still on its first life, with a count of 1.
TEST_F(Chains, TheFollowerOfABurstHeadIsNotMergedIntoItself) {
  const Gems gems = row({kRed, kRed});
  drag(gems);
  gems[0]->DeathCalc();
  game.step(2);
  ASSERT_EQ(field.chain1.carrier(), gems[1]);
  game.release();
  finishMerges();
  EXPECT_EQ(gems[1]->life, 1u);
  EXPECT_EQ(gems[1]->mNum, 1);
}

// The 500 points come with the release, the change later: within 5 frames all three red gems are
// locked, traced or not, and after the change they are on the diamond layer. The green one keeps
// its kind.
TEST_F(Chains, ADiamondWithOneGemTurnsThatColourIntoDiamonds) {
  const Gems gems = row({kRed, kDiamondKind, kRed, kGreen, kRed});
  trace({gems[1], gems[2]});
  EXPECT_EQ(field.score, 500);
  EXPECT_EQ(game.audio().plays("ItemUseSE"), 1);
  game.step(5);
  for (const int i : {0, 2, 4}) EXPECT_TRUE(gems[i]->mergeFlag) << i;

  game.runFor(0.6f);
  for (const int i : {0, 2, 4}) EXPECT_EQ(gems[i]->object().layer, kDiamondLayer) << i;
  EXPECT_EQ(gems[3]->GemNum, kGreen);
  EXPECT_EQ(lockedGems(), 0);
}

// The change keeps the merge count of 4 but hides the halo. Merging another new diamond into it
// raises the count to 5, and the halo returns.
TEST_F(Chains, AGrownGemTurnedDiamondShowsItsHaloOnlyOnceItGrowsAgain) {
  const Gems gems = row({kDiamondKind, kRed, kRed});
  tumType& grown = place({kRed, {0.3f, 1}, 4});
  const GameObject& halo = grown.object().descendant("haloEff");
  trace({gems[0], gems[1]});
  game.runFor(0.6f);
  ASSERT_TRUE(grown.isDiamond());
  EXPECT_EQ(grown.mNum, 4);
  EXPECT_FALSE(halo.activeSelf());

  trace({gems[2], &grown});
  finishMerges();
  EXPECT_EQ(grown.mNum, 5);
  EXPECT_TRUE(halo.activeSelf());
}

// The partner is gone before the release, so there is no colour left to change: the diamond stays
// where it is and nothing remains locked.
TEST_F(Chains, ADiamondWhoseOneGemHasBurstChangesNothing) {
  const Gems gems = row({kDiamondKind, kRed});
  drag(gems);
  gems[1]->DeathCalc();
  game.step(6);
  game.release();
  finishMerges();
  EXPECT_EQ(gems[0]->life, 1u);
  EXPECT_FALSE(gems[1]->spClear);
  EXPECT_EQ(lockedGems(), 0);
}

// A pair of diamonds merges to 2 and counts for the mission. With a red gem traced after them they
// still merge, but the red one is left out at 1 and the mission does not move.
TEST_F(Chains, TwoDiamondsMergeButCountOnlyWhenTracedAlone) {
  setMission(31);
  const Gems pair = row({kDiamondKind, kDiamondKind});
  trace(pair);
  finishMerges();
  EXPECT_EQ(pair[1]->mNum, 2);
  EXPECT_EQ(field.mission.missionNum, 1);

  const Gems three = row({kRed, kDiamondKind, kDiamondKind}, 3);
  trace({three[1], three[2], three[0]});
  finishMerges();
  EXPECT_EQ(three[2]->mNum, 2);
  EXPECT_EQ(three[0]->mNum, 1);
  EXPECT_EQ(field.mission.missionNum, 1);
  EXPECT_EQ(lockedGems(), 0);
}

// The order diamond, colour, diamond decides it: all three gems go, and the green one nearby goes
// with them although it was not traced.
TEST_F(Chains, ASecondDiamondAfterAColourExplodes) {
  const Gems gems = row({kRed, kDiamondKind, kDiamondKind});
  tumType& bystander = place({kGreen, {0.6f, 1}});
  trace({gems[1], gems[0], gems[2]});
  finishMerges();
  game.step(8);
  for (const tumType* gem : gems) EXPECT_EQ(gem->life, 2u);
  EXPECT_EQ(bystander.life, 2u);
  EXPECT_EQ(game.audio().plays("brokeSE"), 1);
  EXPECT_EQ(field.score, 500 + 10);
}

// The last gem turns into a diamond right after the release, with most merges still to come. The
// chain still runs to its end: the gem collects all 7 and no lock stays behind.
TEST_F(Chains, AChainWhoseGemsBecomeDiamondsInMidMergeEnds) {
  const Gems gems = row({kRed, kRed, kRed, kRed, kRed, kRed, kRed});
  trace(gems);
  gems[6]->SpKindCalc();
  finishMerges();
  EXPECT_TRUE(gems[6]->isDiamond());
  EXPECT_EQ(gems[6]->mNum, 7);
  EXPECT_EQ(lockedGems(), 0);
}

// A zone starts while the chain is merging, with its diamond locked at the end. The green gem has
// not grown, and the diamond can head a new chain, which it could not do if its lock had remained.
TEST_F(Chains, AZoneStartReleasesAMergingChainWithItsDiamond) {
  tumType& head = place({kDiamondKind, {0, 1}});
  const Gems chain{&head, &place({kRed, {-kPitch, 1}}), &place({kGreen, {0, 1 + kPitch}}),
                   &place({kDiamondKind, {kPitch, 1}})};
  trace(chain);
  ASSERT_TRUE(chain[3]->mergeFlag);

  field.debugZoneCalc();
  game.runFor(0.5f);
  EXPECT_EQ(chain[2]->mNum, 1);
  EXPECT_FALSE(field.isTap());
  drag({chain[3]});
  EXPECT_EQ(field.chain1.carrier(), chain[3]);
}

}  // namespace
}  // namespace quill::test
