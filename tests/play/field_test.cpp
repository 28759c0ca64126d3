/*
 * Checks the life of the gems on the field: the deal, the draw of new kinds, the pool they return
 * through, and what a game leaves behind. Most tests use StillField, where gems are placed by hand
 * and random draws can be rigged, so that one cause can be followed to one result. The rest start
 * a real game, and flags such as item1Flag have to be set in the store before jumpTo(), which
 * reads them.
 */
#include <gmock/gmock.h>

#include <set>

#include "messages/eff_pool_recieve_message.h"
#include "platform/physics/rigid_body.h"
#include "support/scripted_player.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

TEST(Field, TheDealGathersIntoARestingClusterInSight) {
  for (const bool moreGems : {false, true}) {
    Game game;
    game.store().item1Flag = moreGems;
    game.jumpTo(game.stage().play);
    // Starting the round uses the boost up; leaving it set would give the next round 32 gems as
    // well.
    EXPECT_FALSE(game.store().item1Flag);
    game.runFor(5);

    EXPECT_EQ(fieldOf(game).gems().size(), moreGems ? 32 : 27);
    for (const auto& gem : fieldOf(game).gems()) {
      EXPECT_LT(glm::length(gem->object().position - Vec3(0, 1.2f, 0)), 2.5f);
      EXPECT_LT(glm::length(gem->object().get<RigidBody>().velocity()), 0.5f);
    }
  }
}

TEST(Field, ANewGemDrawsItsKindByModeAndBoosts) {
  struct Case {
    int draw;
    bool boosted;
    int gemId;
  };
  // The cases sit on the edges of the winning draws. Without boosts 10 gives 100 and 20 gives 300,
  // and their neighbours give the plain gem; with boosts 2 and 28 also win, while 1, 11, 19 and 29
  // do not.
  const Case cases[] = {{9, false, 3},  {10, false, 100}, {11, false, 3}, {20, false, 300},
                        {21, false, 3}, {1, true, 3},     {2, true, 100}, {11, true, 3},
                        {19, true, 3},  {28, true, 300},  {29, true, 3}};
  StillField still;
  tumType& gem = still.place({});
  const auto respawn = [&](int draw) {
    // The upper bound tells the special draw from the others. Those get 3, clamped to their range,
    // which makes the plain result gem 3.
    still.game.engine().random().rig = [draw](int low, int high) {
      return high == tumType::kLastSpecialDraw ? draw : std::clamp(3, low, high);
    };
    // The sole gem retired is the one the pool brings back, so the same reference shows the newly
    // drawn kind.
    still.field.retire(gem);
    still.field.CreateTumPool();
    return gem.GemNum;
  };
  for (const Case& c : cases) {
    still.field.diaUpFlag = still.field.gemStoneUpFlag = c.boosted;
    EXPECT_EQ(respawn(c.draw), c.gemId) << c.draw;
  }
  still.field.debugZoneCalc();
  EXPECT_EQ(respawn(10), 200);
}

TEST(Field, TheSixColourItemKeepsTheSeventhOutOfGemsAndItems) {
  StillField still;
  still.game.store().item2Flag = true;
  // Real random numbers are wanted here. Over 200 draws the chance of missing one of six colours
  // is negligible.
  still.game.engine().random().rig = nullptr;
  tumType& gem = still.place({});
  std::set<int> colours;
  for (int i = 0; i < 200; ++i) {
    still.field.retire(gem);
    still.field.CreateTumPool();
    colours.insert(gem.kindNum);
  }
  EXPECT_THAT(colours, testing::ElementsAre(0, 1, 2, 3, 4, 5));

  std::vector<int> highs;
  // Records each upper bound and answers 6, or less if the bound is lower. The first draw, up to
  // 8, hits the seventh colour and is refused; the second is then limited to 5.
  still.game.engine().random().rig = [&highs](int /*low*/, int high) {
    return std::min(6, highs.emplace_back(high));
  };
  still.field.getStoneCalc({0, 0});
  EXPECT_THAT(highs, testing::ElementsAre(8, 5));
}

TEST(Field, GemsThatLeaveCloseTogetherComeBackOnceAndTogether) {
  StillField still;
  const auto gems = still.row({kRed, kRed});
  gems[0]->DeathCalc();
  still.game.step();
  gems[1]->DeathCalc();
  // Hands in a gem that is already waiting, which must not queue it twice.
  still.field.PoolObjectCalc(gems[1]->object());
  EXPECT_EQ(still.field.pool.waiting().size(), 2u);

  ASSERT_TRUE(still.game.runUntil([&] { return gems[0]->onField(); }, 0.07f));
  EXPECT_TRUE(gems[1]->onField());
}

TEST(Field, TimeUpPausesBurstsAndDropsThePoolAndTheMerge) {
  StillField still;
  tumType& big = still.place({kRed, {0, 3.3f}, 3});
  tumType& pooled = still.place({kRed, {0, -1}});
  const auto chain = still.row({kRed, kRed, kRed, kRed});
  still.game.runFor(1);
  still.trace(chain);
  pooled.DeathCalc();
  still.timeUp();
  const float progress = big.burstProgress();

  // Traced while time is up, so it must merge nothing: the last gem's count is still 1 after the
  // extra time is taken.
  still.trace({chain[2], chain[3]});
  still.takeExtraTime();
  EXPECT_EQ(chain[3]->mNum, 1);
  EXPECT_FALSE(pooled.onField());
  // The burst resumes where it stood. With a progress of 0.4, 0.6 * 180 = 108 would remain.
  EXPECT_NEAR(still.awaitBurst(big), (1 - progress) * 180, 2);

  still.trace({chain[2], chain[3]});
  EXPECT_EQ(chain[3]->mNum, 2);
}

TEST(Field, TheEndOfAGameHandsOverTheMissionUnlessAllWereDone) {
  for (const bool allDone : {false, true}) {
    Game game;
    for (int i = 0; i < kDailyMissionCount; ++i) game.store().daylyMissionFlag[i] = allDone;
    game.store().missionNum = 5;
    game.store().item2Flag = true;
    game.jumpTo(game.stage().play);
    fieldOf(game).mission.MissionAllorColorCalc(kRed);
    // Clears the stored count, so that a 6 can come only from recordGame(): the 5 from the start
    // plus the one merge.
    game.store().missionNum = 0;
    fieldOf(game).recordGame();
    EXPECT_EQ(game.store().missionNum, allDone ? 0 : 6);
    fieldOf(game).destroyAllGems();
    EXPECT_FALSE(game.store().item2Flag);
    EXPECT_TRUE(game.scene().findAllWithTag(kGemTag).empty());
  }
}

TEST(Field, NothingOfOneGameShowsInTheNext) {
  StillField still;
  still.place({.mergeCount = 20}).DeathCalc();
  still.field.blackFlag = true;
  still.game.runFor(0.5f);
  still.field.debugStone();

  still.game.jumpTo(still.game.stage().play);
  still.game.step();
  EXPECT_TRUE(still.field.object().descendant("effects").children().empty());
  EXPECT_EQ(still.game.scene().findAllWithTag(kGemTag).size(), 27u);
  EXPECT_FALSE(still.field.feeverFlag || still.field.blackFlag);
  EXPECT_EQ(still.field.score, 0);
  EXPECT_FALSE(still.game.showing("play/fractal"));
  EXPECT_TRUE(still.game.showing("sky"));
  EXPECT_FALSE(still.game.audio().playing("zoneBGM"));
}

TEST(EffectPool, DropsWhatItCannotShowAndFreesItsMembers) {
  StillField still;
  still.game.jumpTo(still.game.stage().play);
  still.game.step();
  GameObject& pool = still.game.object("play/effPool");
  EXPECT_EQ(pool.children().size(), 21u + 11u);
  const auto request = [&pool](int count) {
    for (int i = 0; i < count; ++i) send(pool, &effPoolRecieveMessage::OnEffCalc, Vec3(1, 2, 0), Vec3(3));
    return std::count_if(pool.children().begin(), pool.children().end(),
                         [](const auto& e) { return e->active(); });
  };
  // With 21 members for this effect the 22nd request is dropped. The other 11 children stay
  // inactive throughout.
  EXPECT_EQ(request(22), 21);
  still.game.runFor(1);
  EXPECT_EQ(request(1), 1);
  EXPECT_EQ(pool.children().front()->worldPosition(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace quill::test
