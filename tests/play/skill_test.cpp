/*
 * Checks what the skills of gems do when the gem that carries them bursts. A test puts a gem id
 * into a line-up slot, places a gem of that slot's kind with enough merges to burst, waits for the
 * burst and then looks at the neighbours, the clock, the coins and the sounds. A gem's life serves
 * as the measure of a hit: it is 1 for a gem that has not burst and 2 once it has. Ordinary skills
 * use placeCaster() on a quiet field, zone skills use fire() within a running zone.
 */
#include <gmock/gmock.h>

#include "support/still_field.h"

namespace quill::test {
namespace {

/// The gem of line-up slot 0, with five merges, at the left of the field.
tumType& placeCaster(StillField& still, int gemId, float rankBonus = 1) {
  // Kind 0 stands for whichever gem is in slot 0, so the store has to be set before the gem is
  // placed.
  still.game.store().set[0] = gemId;
  still.game.store().gemData[gemId].magnification = rankBonus;
  return still.place({0, {0, -1}, 5});
}

TEST(Skills, ExplosionsReachFurtherWithSkillAndRank) {
  struct Case {
    int gemId;
    float rankBonus;
    float radius;
    const char* sound;
  };
  // The areas are scaled by 2.286: the scale of five merges, and a hundredth for each.
  const Case cases[] = {{0, 1, 1.143f, "gemSkill0SE"},    {7, 1, 1.417f, "skillMiddle"},
                        {15, 1, 1.715f, "skillBig"},      {8, 1, 2.057f, "gemSkill1SE"},
                        {0, 1.8f, 2.057f, "gemSkill0SE"}, {0, 2, 2.686f, "gemSkill0SE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gem " << c.gemId << " at " << c.rankBonus);
    StillField still;
    tumType& caster = placeCaster(still, c.gemId, c.rankBonus);
    // A gem is hit as soon as its rim touches the area, so the limit for centres is the radius
    // plus that of a single gem.
    const float edge = c.radius + tumType::kSingleRadius;
    // (0.6, 0.8) has length 1, so the distance from the caster is exactly the factor: 0.03 within
    // the limit here, 0.03 beyond it for the other gem.
    tumType& inside = still.place({kGreen, Vec2(0, -1) + Vec2(0.6f, 0.8f) * (edge - 0.03f)});
    tumType& outside = still.place({kGreen, Vec2(0, -1) + Vec2(-0.6f, 0.8f) * (edge + 0.03f)});
    still.awaitBurst(caster);
    still.game.runFor(0.4f);
    EXPECT_EQ(inside.life, 2u);
    EXPECT_EQ(outside.life, 1u);
    EXPECT_EQ(still.game.audio().plays(c.sound), 1);

    // Moves the spared gem into the middle of the blast, 0.4 seconds after the burst.
    outside.object().position = {0, -1, 0};
    still.game.step(3);
    EXPECT_EQ(outside.life, 1u) << "the area has closed";
  }
}

TEST(Skills, ExplosionsChainAndSpareDiamondsStonesAndTracedGems) {
  StillField still;
  tumType& caster = placeCaster(still, 8);
  tumType& diamond = still.place({kDiamondKind, {-1.3f, -1}});
  tumType& stone = still.place({kRawStoneKind, {1.3f, -1}});
  tumType& traced = still.place({kGreen, {1.3f, 0}});
  // The second gem comes a second after the caster with the same five merges, so it is not yet due
  // when the caster goes off. Its burst within 0.4 seconds is then the work of the blast.
  still.game.runFor(1);
  tumType& second = still.place({kGreen, {0, 1.4f}, 5});
  // Lies 3.7 from the caster but only 1.3 from the second gem, whose blast has to carry on to it.
  tumType& beyond = still.place({kGreen, {0, 2.7f}});
  still.drag({&traced});
  still.awaitBurst(caster);
  still.game.runFor(0.4f);

  for (const tumType* spared : {&diamond, &stone, &traced}) EXPECT_EQ(spared->life, 1u);
  EXPECT_EQ(second.life, 2u);
  EXPECT_EQ(beyond.life, 2u);
}

TEST(Skills, TheAngelsBreathGrowsItsNeighboursOnceASecond) {
  StillField still;
  tumType& caster = placeCaster(still, gem_id::kAngelHeart);
  tumType& pair = still.place({kGreen, {1.4f, -1}, 2});
  tumType& diamond = still.place({kDiamondKind, {-1.3f, -1}});
  still.awaitBurst(caster);
  still.game.runFor(0.5f);
  EXPECT_EQ(pair.mNum, 3);
  // The area grows by a fixed 0.35 and not by that of a whole gem, although the merge count goes
  // up by one.
  EXPECT_FLOAT_EQ(pair.CurrentArea, 2 * tumType::kSingleArea + 0.35f);
  EXPECT_EQ(diamond.mNum, 1);

  // Only half a second after the last breath, so it is ignored. With 0.6 more, 1.1 seconds have
  // passed and the next one counts.
  pair.angelBreath();
  EXPECT_EQ(pair.mNum, 3);
  still.game.runFor(0.6f);
  pair.angelBreath();
  EXPECT_EQ(pair.mNum, 4);
  // The burst comes 180 frames, or three seconds, after the latest breath.
  EXPECT_NEAR(still.awaitBurst(pair), 180, 1);
}

TEST(Skills, TheTwoLightsStrikeNothingAndBoostForEightSecondsTimesTheRank) {
  const std::pair<int, bool tumScript::*> boosts[] = {{11, &tumScript::diaUpFlag},
                                                      {16, &tumScript::gemStoneUpFlag}};
  for (const auto& [gemId, flag] : boosts) {
    StillField still;
    tumType& neighbour = still.place({kGreen, {1.2f, -1}});
    still.awaitBurst(placeCaster(still, gemId, 1.5f));
    // Exactly one of the two boosts is on, so neither light sets off the other's.
    EXPECT_NE(still.field.diaUpFlag, still.field.gemStoneUpFlag);
    // Eight seconds times the rank of 1.5 make 12: on at 11.9, off at 12.1.
    still.game.runFor(11.9f);
    EXPECT_TRUE(still.field.*flag);
    still.game.runFor(0.2f);
    EXPECT_FALSE(still.field.*flag);
    EXPECT_EQ(neighbour.life, 1u);
  }
}

// Is itself a still field, so its tests use game, field and clock directly and can place
// neighbours before they fire.
class ZoneSkills : public testing::Test, public StillField {
 protected:
  /// Bursts a zone gem of that id with twelve merges.
  tumType& fire(int gemId, float rankBonus = 1) {
    game.store().set[kFirstZoneSlot] = gemId;
    game.store().gemData[gemId].magnification = rankBonus;
    field.debugZoneCalc();
    tumType& gem = place({kFirstZoneKind, {0, 0}, 12});
    // Some twelve frames: a zone gem goes off almost at once, where an ordinary gem waits for
    // seconds.
    EXPECT_NEAR(awaitBurst(gem), 12, 1);
    EXPECT_FLOAT_EQ(field.score, gemFacts(gemId).baseScore * rankBonus * 10);
    // Gives the skill two frames to take effect before the caller looks at the gem.
    game.step(2);
    return gem;
  }
};

TEST_F(ZoneSkills, ReincarnationLeavesARawStoneThatOneTapBreaks) {
  tumType& gem = fire(200);
  EXPECT_TRUE(gem.isRawStone());
  EXPECT_EQ(game.audio().plays("skillStone"), 1);
  game.runFor(4);
  EXPECT_THAT(game.store().getCoins, testing::AllOf(testing::Ge(9), testing::Le(11)));

  // Set only now, after the burst and its coins, so that the mission counts nothing but the tap on
  // the stone.
  field.mission = {.missionKind = 19};
  const float score = field.score;
  trace({&gem});
  EXPECT_FALSE(gem.onField());
  EXPECT_EQ(field.mission.missionNum, 1);
  EXPECT_EQ(field.score, score);
  EXPECT_EQ(effects("hahenEff").size(), 1u);
}

TEST_F(ZoneSkills, DeviousChangeLeavesADiamond) {
  field.mission = {.missionKind = 17};
  tumType& gem = fire(207);
  // The gem stays on the field as an ordinary diamond, without its zone mark and its twelve
  // merges.
  EXPECT_TRUE(gem.isDiamond() && !gem.zoneFlag && gem.mNum == 1);
  EXPECT_EQ(field.mission.missionNum, 1);
  EXPECT_EQ(game.audio().plays("skillDiamond"), 1);
}

TEST_F(ZoneSkills, TheSupernovaStrikesFurtherWithItsRank) {
  // The two distances are 2.7 and about 2.83, so the reach at rank 2 is pinned between them.
  tumType& inside = place({kGreen, {0, 2.7f}});
  tumType& outside = place({kGreen, {2, 2}});
  fire(208, 2);
  game.step(8);
  EXPECT_EQ(inside.life, 2u);
  EXPECT_EQ(outside.life, 1u);
}

TEST_F(ZoneSkills, DistortionAddsTime) {
  fire(203, 2);
  // A game opens with 24 seconds, so rank 2 adds 1.6.
  EXPECT_FLOAT_EQ(clock.nowTime, 25.6f);
  EXPECT_EQ(game.audio().plays("skillTime"), 1);
}

TEST_F(ZoneSkills, AZoneGemTurnedDiamondBurstsOnce) {
  field.debugZoneCalc();
  tumType& gem = place({kFirstZoneKind, {0, 0}, 12});
  // Turns the gem into a diamond while its burst as a zone gem is still due. The life of 2 and the
  // score of 5000 show that it goes off once and not once for each kind.
  gem.SpKindCalc();
  game.runFor(5);
  EXPECT_EQ(gem.life, 2u);
  EXPECT_EQ(field.score, 5000);
  EXPECT_LE(game.store().getCoins, 11);
}

TEST_F(ZoneSkills, AMiddlingZoneGemStruckByAnExplosionPaysOnlyACoin) {
  place({kFirstZoneKind, {0, 0}, 5}).ExplosionDeathCalc();
  // The gem went back to the pool at once, and the checks below find one coin but no score.
  EXPECT_EQ(field.pool.waiting().size(), 1u);
  game.runFor(3);
  EXPECT_EQ(field.score, 0);
  EXPECT_EQ(game.store().getCoins, 1);
}

}  // namespace
}  // namespace quill::test
