/*
 * Plays the gem box screen inside a complete running game and checks the odds, the money, the
 * saves and the timing of the reveal. A test sets a balance with enterWith, forces a draw with
 * open, cuts the reveal short with skipToChoices and goes round again with buyAnother. Buying
 * merely starts the next round: the coins leave the store when the box is opened, although the
 * figure on the screen has counted down before. A restart shows what really reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "collection/gem_box/deal_script.h"
#include "collection/gem_box/gem_box_script.h"
#include "data/language.h"
#include "online/player_record.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "platform/graphics/particle_system.h"
#include "support/backend_faults.h"
#include "support/game.h"
#include "support/player.h"

namespace quill::test {
namespace {

TEST(GemBoxTiers, RollsFallIntoFourBands) {
  const std::pair<int, int> rolls[] = {{0, 1},   {399, 1}, {400, 2}, {699, 2},
                                       {700, 3}, {899, 3}, {900, 4}, {1000, 4}};
  for (const auto& [roll, tier] : rolls) EXPECT_EQ(tierOfRoll(roll), tier) << roll;
}

TEST(GemBoxTiers, EachHoldsExactlyTheGemsOfItsGrade) {
  for (int tier = 1; tier <= kTierCount; ++tier) {
    std::vector<int> ofGrade;
    for (const GemFacts& gem : kGems) {
      if (gem.grade == tier) ofGrade.push_back(gem.id);
    }
    EXPECT_TRUE(std::ranges::is_permutation(tierNumbered(tier).gems, ofGrade)) << tier;
  }
  EXPECT_EQ(listedGems(4), (std::vector{8, 12, 203, 207, 101}));
}

class GemBox : public testing::Test {
 protected:
  void enterWith(int coins) {
    game.store().QuillCoins = coins;
    game.jumpTo(game.stage().gemBox);
  }

  /// Opens the box, with that gem in it.
  void open(int gemId) {
    const Tier& tier = tierNumbered(gemFacts(gemId).grade);
    const int index = int(std::ranges::find(tier.gems, gemId) - tier.gems.begin());
    // A draw asks for two random numbers, told apart by their upper bound: 0 to 1000 chooses the
    // tier, 0 to size - 1 the gem within it. The rig answers the first with the tier's highest
    // roll and the second with the gem's index. A call with other bounds fails the test.
    game.engine().random().rig = [&tier, index](int low, int high) {
      EXPECT_EQ(low, 0);
      EXPECT_TRUE(high == 1000 || high == int(tier.gems.size()) - 1) << high;
      return high == 1000 ? tier.highestRoll : index;
    };
    game.tap("gemBox/tapButton");
    // Taken off right after the tap, so the draw has to happen within the tap, and later random
    // calls run free.
    game.engine().random().rig = nullptr;
  }

  void skipToChoices() {
    game.tap("gemBox/skip");
    game.tap("gemBox/tapButton");
    game.runFor(1.2f);
  }

  void buyAnother() {
    game.tap("anotherBox");
    game.tap("gemBoxConfirm/yes");
  }

  bool sparkling() const { return game.object("reveal/kiraEff").get<ParticleSystem>().playing(); }

  /// What the numerals under `path` read, from left to right.
  std::string figure(std::string_view path) const {
    // The map sorts by horizontal position, whatever the order of the children. Two numerals at
    // the same x would overwrite each other.
    std::map<float, char> byPlace;
    for (const auto& child : game.object(path).children()) {
      const Image* numeral = child->find<Image>();
      if (numeral == nullptr || !child->active()) continue;
      byPlace[child->position.x] = numeral->sprite == "digits/point" ? '.' : numeral->sprite.name().back();
    }
    std::string read;
    for (const auto& [place, numeral] : byPlace) read += numeral;
    return read;
  }

  // Grows by one per draw, whichever gem comes: a new gem turns Enable from 0 to 1 and stays at
  // rank 1, an owned one gains a rank. A gem at rank 10 adds nothing, so callers have to stay
  // below that.
  int ranksAndGems() const {
    int sum = 0;
    for (const int id : kGemIds) sum += game.store().gemData[id].Enable + game.store().gemData[id].skillRank;
    return sum;
  }

  // Has to stand before game, which is built from its options: members are constructed in order of
  // declaration.
  BackendFaults faults;
  Game game{faults.options()};
};

TEST_F(GemBox, EnteringCountsTheBalanceDownAndTheDrawCharges) {
  enterWith(25'000);
  game.step(120);
  // 10,000 coins over 120 steps make 83 a step in whole coins, 9,960 in all. The figure therefore
  // stands at 15,040 until one more step closes the gap of 40, while the store still holds 25,000.
  EXPECT_EQ(game.number("gemBox/quillCoins"), 25'000 - 120 * 83);
  EXPECT_EQ(game.text("gemBox/addCoin"), "-83");
  game.step();
  EXPECT_EQ(game.number("gemBox/quillCoins"), 15'000);
  EXPECT_FALSE(game.showing("gemBox/addCoin"));
  EXPECT_EQ(game.store().QuillCoins, 25'000);
  open(0);
  EXPECT_EQ(game.store().QuillCoins, 15'000);
}

TEST_F(GemBox, QuittingCostsOnlyTheBoxesThatWereOpened) {
  enterWith(25'000);
  open(0);
  skipToChoices();
  buyAnother();
  game.step(10);
  game.restart();
  EXPECT_EQ(game.store().QuillCoins, 15'000);
}

TEST_F(GemBox, NoOtherSaveBeforeTheDrawKeepsTheChargeWithoutTheGem) {
  registerAtOnce(game);
  enterWith(25'000);
  game.step(10);
  // The late answer of a record creation saves the player record.
  bool answered = false;
  createPlayerRecord(game.store(), [&answered] { answered = true; });
  game.step(10);
  ASSERT_TRUE(answered);
  // The answer has saved the player while the box was still shut. Had entering taken the price
  // from the store, the restart would find 15,000 coins and no gem.
  game.restart();
  EXPECT_EQ(game.store().QuillCoins, 25'000);
  EXPECT_EQ(game.store().gemData[12].Enable, 0);
}

TEST_F(GemBox, TheBackendLearnsTheBalanceOnlyOverANetwork) {
  registerAtOnce(game);
  enterWith(25'000);
  open(0);
  game.step(10);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("QuillCoin_free")), 15'000);

  skipToChoices();
  faults.reachable = false;
  buyAnother();
  open(0);
  game.step(10);
  EXPECT_EQ(game.store().QuillCoins, 5'000);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("QuillCoin_free")), 15'000);
}

TEST_F(GemBox, TheGemIsSafeBeforeTheRevealBegins) {
  enterWith(10'000);
  open(12);
  game.restart();
  EXPECT_EQ(game.store().gemData[12].Enable, 1);
  EXPECT_EQ(game.store().gemData[12].skillRank, 1);
  EXPECT_EQ(game.store().gemData[12].newFlag, 0);
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST_F(GemBox, EveryTierRevealsItsGemInTenSeconds) {
  struct Case {
    int gemId;
    const char* name;
    int baseScore;
    const char* fanfare;
  };
  const Case cases[] = {{11, "Crystal", 16, "getGemASE"},
                        {7, "Peridot", 24, "getGemBSE"},
                        {208, "Royal Blue", 50, "getGemCSE"},
                        {8, "hellfire", 64, "getGemDSE"}};
  enterWith(50'000);
  int tier = 0;
  int stars = 0;
  for (const Case& drawn : cases) {
    SCOPED_TRACE(++tier);
    open(drawn.gemId);
    game.runFor(1.1f);
    EXPECT_FALSE(sparkling());
    game.runFor(7.8f);
    EXPECT_TRUE(sparkling());
    EXPECT_GT(game.object("reveal/hinge").rotation.x, 90);
    EXPECT_FALSE(game.showing("kaisetuUI"));

    // The three runs add up to 9.9 seconds since the box was opened, and the button is still
    // closed to taps.
    game.runFor(1);
    EXPECT_FALSE(sparkling());
    EXPECT_FALSE(game.canTap("gemBox/tapButton"));
    EXPECT_TRUE(game.showing("newImg"));
    EXPECT_FALSE(game.showing("skillRankUp"));
    EXPECT_EQ(game.object("gemBox/showcase/gem").get<GemView>().shown(), drawn.gemId);
    EXPECT_EQ(game.text("kaisetuUI/gemName"), drawn.name);
    EXPECT_EQ(game.number("baseScoreNum"), drawn.baseScore);

    game.tap("gemBox/tapButton", 0.2f);
    game.runFor(1);
    EXPECT_EQ(game.audio().plays("Grade" + std::to_string(tier)), 1);
    // One sound per star, counted over the whole test: 1, 3, 6 and 10 after the four rounds.
    EXPECT_EQ(game.audio().plays("starSE"), stars += tier);
    EXPECT_EQ(game.audio().plays(drawn.fanfare), 1);
    buyAnother();
    EXPECT_EQ(game.object("reveal/hinge").rotation.x, 0);
  }
  // The fifth box is bought, and is paid for when it is opened.
  EXPECT_EQ(game.store().QuillCoins, 10'000);
}

TEST_F(GemBox, AnOwnedGemGainsARankUpToTheTenth) {
  struct Case {
    int rank;
    float bonus;
    int rankAfter;
    float bonusAfter;
    int scoreBefore;
    int scoreAfter;
  };
  for (const Case& c :
       {Case{1, 1, 2, 1.1f, 32, 36}, Case{9, 1.8f, 10, 2, 60, 64}, Case{10, 2, 10, 2, 64, 64}}) {
    SCOPED_TRACE(c.rank);
    game.store().gemData[201].skillRank = c.rank;
    game.store().gemData[201].magnification = c.bonus;
    enterWith(10'000);
    open(201);
    skipToChoices();
    EXPECT_FALSE(game.showing("newImg"));
    EXPECT_EQ(game.showing("skillRankUp/max"), c.rankAfter == 10);
    EXPECT_EQ(game.showing("magUp/normal"), c.rankAfter < 10);
    // Of the three rows just the first gets here, so the expected figures can be literals. Another
    // row that ends below rank 10 would need its own.
    if (c.rankAfter < 10) {
      EXPECT_EQ(figure("skillRankUp/before") + " to " + figure("skillRankUp/after"), "1 to 2");
      EXPECT_EQ(figure("magUp/before") + " to " + figure("magUp/after"), "1.0 to 1.1");
    }
    EXPECT_EQ(game.number("baseScoreOriginalNum"), c.scoreBefore);
    EXPECT_EQ(game.number("baseScoreNewNum"), c.scoreAfter);

    game.restart();
    EXPECT_EQ(game.store().gemData[201].skillRank, c.rankAfter);
    EXPECT_EQ(game.store().gemData[201].magnification, c.bonusAfter);
  }
}

TEST_F(GemBox, SkipSilencesTheRevealAndTheNextOneSparklesAgain) {
  enterWith(20'000);
  open(8);
  game.runFor(6.5f);
  skipToChoices();
  EXPECT_FALSE(sparkling());
  EXPECT_FALSE(game.audio().playing("Grade4"));
  EXPECT_FALSE(game.scene().findByName("gemsUp4"));

  buyAnother();
  open(0);
  // The skip must not leave the particles switched off for good. At 1.1 seconds a tier 1 reveal is
  // still without them, at 1.3 they play.
  game.runFor(1.3f);
  EXPECT_TRUE(sparkling());
}

TEST_F(GemBox, WithoutTheCoinsThereIsOnlyTheNoticeAndTheWayOut) {
  enterWith(19'999);
  open(0);
  skipToChoices();
  game.tap("anotherBox");
  game.tap("notEnoughCoins/close");
  game.tap("gemBox/exit");
  ASSERT_TRUE(game.runUntil([&] { return game.stage().customize.active(); }, 1));
  EXPECT_FALSE(game.stage().gemBox.active());
  EXPECT_EQ(game.scene().reflectionIntensity, 1);

  enterWith(9'999);
  game.tap("notEnoughCoins/close");
  EXPECT_FALSE(game.canTap("gemBox/tapButton"));
  EXPECT_EQ(game.number("gemBox/quillCoins"), 9'999);
  game.tap("gemBox/exit");
  EXPECT_EQ(game.store().QuillCoins, 9'999);
}

TEST_F(GemBox, TheOddsLeadBackToTheSameQuestion) {
  game.store().language = kGerman;
  enterWith(20'000);
  open(0);
  skipToChoices();
  game.tap("anotherBox");
  game.tap("gemBoxConfirm/no");
  EXPECT_EQ(game.store().QuillCoins, 10'000);

  game.tap("anotherBox");
  game.tap("gemBoxConfirm/odds");
  EXPECT_FALSE(game.canTap("gemBoxConfirm/yes"));
  // Rolls from 0 to 1000 are 1001 values. Tier 1 takes 400 of them, which is 39.96%, and tier 4
  // takes 101, which is 10.09%.
  EXPECT_EQ(game.text("kakuritu/tier1/chance"), "39.96%");
  EXPECT_EQ(game.text("kakuritu/tier4/chance"), "10.09%");
  EXPECT_EQ(game.text("kakuritu/tier4/name"), "Höllenfeuer");
  game.tap("closeOdds");
  game.tap("gemBoxConfirm/yes");
  open(0);
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST_F(GemBox, HoweverWildlyItIsTappedEachChargeBuysOneDraw) {
  constexpr int kBoxes = 6;
  const int before = ranksAndGems();
  enterWith(kBoxes * kGemBoxPrice + 500);
  const char* targets[] = {"skip", "anotherBox", "gemBoxConfirm/yes", "gemBoxConfirm/no"};
  Random finger(7);
  for (int burst = 0; burst < 400; ++burst) {
    const Vec3 place = game.object(std::string("gemBox/") + targets[finger.between(0, 3)]).worldPosition();
    for (int taps = finger.between(1, 3); taps > 0; --taps) {
      game.press(place);
      game.release();
    }
    // Whole-number division drops the spare 500: 60,500 coins mean no box paid, 50,500 mean one.
    // Checking after each burst finds a charge without a gem as well as a gem without a charge.
    // Six draws cannot lift a gem from rank 1 to 10, so the sum counts every draw.
    const int paid = kBoxes - game.store().QuillCoins / kGemBoxPrice;
    ASSERT_EQ(ranksAndGems() - before, paid);
  }
  EXPECT_EQ(game.store().QuillCoins, 500);
}

}  // namespace
}  // namespace quill::test
