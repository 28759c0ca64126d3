/*
 * Sets up gem records with known experience, ends a round and watches the level panel turn what
 * was earned into levels. Each test calls prepare() before the round begins, then lets the panel
 * run and reads both its texts and the records. Restarting the game at the end shows what was
 * really saved, as opposed to what the panel was displaying. Times are counted in frames of 1/60
 * s.
 */
#include "play/level_up/level_result_script.h"
#include "screen_fixture.h"

namespace quill::test {
namespace {

// One slot of the panel, before and after. For example, 4250 plus 770 earned is 5020: the level
// ends at 5000, so the gem gains one level and carries 20 into the next.
struct Case {
  const char* what;
  /// Before: the level, the gauge of a level that spans 1,000 and ends at 5,000, and this game's experience.
  int level;
  float amount;
  int getExp;
  int levelAfter;
  int expAfter;
  bool cappedAfter = false;
  /// Left out, what the experience within the level comes to.
  std::optional<float> amountAfter;
};

constexpr float kSpan = 1000;
constexpr float kThreshold = 5000;

// The next level of a normal gem at level 1 spans 78.
const Case kCases[] = {
    {"nothing earned", 1, 0.25f, 0, 1, 4250},
    {"within the level", 1, 0.25f, 500, 1, 4750},
    {"one point short", 1, 0.2505f, 749, 1, 4999},
    {"exactly the level", 1, 0.25f, 750, 2, 5000},
    {"into the next level", 1, 0.25f, 770, 2, 5020},
    {"two levels", 1, 0.5f, 500 + 78 + 5, 3, 5083},
    {"stopped by a cap", 9, 0.75f, 9000, 10, 5000, true},
    {"reaching the highest level", 98, 0.75f, 9000, 99, 5000, false, 1},
    {"at the highest level", 99, 1, 50, 99, 5000, false, 1},
};

class LevelUpPanel : public ScreenFixture {
 protected:
  Gems_s& prepare(int slot, int level, float amount, int getExp) {
    // The slot leads to the record through the line-up, as slot numbers and gem numbers are
    // different things.
    Gems_s& record = store.gemData[store.set[slot]];
    record.GemLevel = level;
    record.amount = amount;
    record.getExp = getExp;
    record.relExp = kSpan;
    record.nextExp = kThreshold;
    // An amount of 0.25 gives 5000 - 1000 + 250 = 4250. The cast cuts fractions, so 0.2505 gives
    // 4250 as well, and 749 more stops one point short.
    record.exp = int(kThreshold - kSpan + amount * kSpan);
    return record;
  }

  void openPanel() {
    begin();
    runOutOfTime();
    game.tap("timeUp/end");
    game.waitFor("levelPanel");
  }

  bool panelFinishes() {
    return game.runUntil([this] { return animator.inState("levelEnd"); });
  }
};

TEST_F(LevelUpPanel, TurnsEachGemsExperienceIntoLevelsAndSavesThem) {
  // A copy, because the records are looked up again by gem after the restart.
  const auto line = store.set;
  int slot = 0;
  std::vector<float> baseScores;
  for (const Case& each : kCases)
    baseScores.push_back(prepare(slot++, each.level, each.amount, each.getExp).baseScore);
  openPanel();
  EXPECT_FALSE(game.showing("slot0/getExp"));
  EXPECT_EQ(game.text("slot1/getExp"), "+500");
  ASSERT_TRUE(panelFinishes());

  slot = 0;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    const std::string path = "levelPanel/slot" + std::to_string(slot++);
    EXPECT_EQ(game.text(path + "/level"), "LV " + std::to_string(each.levelAfter));
    EXPECT_EQ(game.showing(path + "/capImg"), each.cappedAfter);
  }

  game.restart();
  slot = 0;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    const Gems_s& saved = game.store().gemData[line[slot]];
    // Subtracting the span from the level's end gives its start. After two levels that is 5078, so
    // 5083 leaves 5 within the level.
    const float withinLevel = float(saved.exp) - (saved.nextExp - saved.relExp);
    EXPECT_EQ(saved.GemLevel, each.levelAfter);
    EXPECT_EQ(saved.exp, each.expAfter);
    EXPECT_EQ(saved.getExp, 0);
    EXPECT_EQ(saved.capFlag, each.cappedAfter);
    EXPECT_FLOAT_EQ(saved.amount, each.amountAfter.value_or(withinLevel / saved.relExp));
    // Each level gained adds 10 to the base score. The slot moves on here, after its last use.
    EXPECT_EQ(saved.baseScore, baseScores[std::size_t(slot++)] + float(10 * (each.levelAfter - each.level)));
  }
}

TEST_F(LevelUpPanel, WaitsForItsSlowestGaugeWhichTakesTwoSecondsALevel) {
  Gems_s& capped = prepare(0, 10, 0, 0);
  capped.capFlag = true;
  Gems_s& pastItsCap = prepare(1, 9, 0, 1000);
  // The first cap is already lifted, so reaching level 10 must not set capFlag again.
  pastItsCap.cap[0] = true;
  openPanel();
  EXPECT_TRUE(game.object("slot0/capImg").active());

  const Image& bar = game.object("slot1/gauge").descendant("ui/bar").get<Image>();
  ASSERT_TRUE(game.runUntil([&bar] { return bar.fillAmount > 0; }));
  // The gauge has had its first frame by now; 59 more make 60, half of the 120 a level takes.
  game.step(59);
  EXPECT_NEAR(bar.fillAmount, 0.5, 1e-4);
  // This is frame 175: the gauge filled at 120, but the pause after it lasts until about 180, so
  // the panel may not have ended yet.
  game.step(115);
  EXPECT_EQ(pastItsCap.GemLevel, 10);
  EXPECT_FALSE(pastItsCap.capFlag || animator.inState("levelEnd"));
  EXPECT_EQ(game.audio().plays("gemLevelUp"), 1);
  game.step(12);
  EXPECT_TRUE(animator.inState("levelEnd"));
}

// From just past one cap to the next: ten full gauges, each with its pause, in one slot.
TEST_F(LevelUpPanel, ItsLongestRunStillEndsTheGameForTheTests) {
  Gems_s& pastItsCap = prepare(0, kLevelsPerCap, 0, 1000000);
  // With the first cap lifted and the second still closed, a million points stop at exactly twice
  // kLevelsPerCap.
  pastItsCap.cap[0] = true;
  begin();
  runOutOfTime();
  const long start = game.engine().frame();
  endGame();
  const float took = float(game.engine().frame() - start) * kFrameTime;
  EXPECT_EQ(pastItsCap.GemLevel, 2 * kLevelsPerCap);
  EXPECT_GT(took, kLevelsPerCap * (2 + 1));
  // The waiting time allowed to endGame() depends on this bound, so slower gauges or longer pauses
  // must raise kLongestSeconds.
  EXPECT_LE(took, levelResultScript::kLongestSeconds + GameInPlay::kPanelClipsSeconds);
}

TEST_F(LevelUpPanel, AGameKilledAfterALevelUpKeepsAllItsExperienceOnce) {
  prepare(0, 1, 0.75f, 280);
  openPanel();
  // Stops the game as soon as the new level shows, before the panel has finished. The record must
  // already hold 4750 + 280 = 5030, with getExp cleared so that it cannot be added twice.
  ASSERT_TRUE(game.runUntil([this] { return game.text("slot0/level") == "LV 2"; }));
  game.restart();
  const Gems_s& saved = game.store().gemData[gem_id::kRuby];
  EXPECT_EQ(saved.GemLevel, 2);
  EXPECT_EQ(saved.getExp, 0);
  EXPECT_EQ(saved.exp, int(kThreshold) + 30);
  EXPECT_FLOAT_EQ(saved.amount, 30 / saved.relExp);
}

}  // namespace
}  // namespace quill::test
