/*
 * Presses the level-up button of the first slot's panel and follows its label, its price, the
 * gem's record and the balance on the screen. The one button does two jobs: it raises level n for
 * 100 x n coins, and at a cap it sells the way past it. Tests set the level before enterWith and
 * restart to see what was saved.
 */
#include "customize_fixture.h"
#include "data/language.h"

namespace quill::test {
namespace {

class GemLevelUp : public CustomizeFixture {
 protected:
  void press() { game.tap(panel(0, "levelUp")); }
  std::string button() { return game.text(panel(0, "levelUp/label")) + '|' + game.text(panel(0, "price")); }
};

TEST_F(GemLevelUp, FromOneToNinetyNineCostsEveryLevelAndEveryCap) {
  // 100 x (1 + ... + 98), and 1,000 + 1,500 + ... + 5,000.
  enterWith(485'100 + 27'000);
  // 98 presses raise the level from 1 to 99, and 9 more pay for the caps at 10, 20 and so on up to
  // 90. The coins fit exactly, so a wrong price leaves a rest or ends the climb early.
  for (int presses = 0; presses < 98 + 9; ++presses) press();
  EXPECT_EQ(game.store().QuillCoins, 0);
  EXPECT_EQ(game.audio().plays("gemLevelUp"), 98);
  EXPECT_EQ(game.audio().plays("capBreak"), 9);
  EXPECT_EQ(game.text(panel(0, "level")), "LV 99");
  EXPECT_EQ(game.text(panel(0, "score")), "Score 990");
  EXPECT_EQ(game.text("gem_0/level"), "LV : 99");
  EXPECT_EQ(button(), "MAX|");
  EXPECT_FALSE(game.showing(panel(0, "chains")));

  const Gems_s atMaximum = gem(0);
  EXPECT_TRUE(atMaximum.capFlag);
  for (const int coins : {0, 50'000}) {
    game.store().QuillCoins = coins;
    press();
    game.runFor(0.5f);
    EXPECT_EQ(game.store().QuillCoins, coins);
    EXPECT_FALSE(game.showing("customize/notEnoughCoins"));
  }
  game.restart();
  EXPECT_EQ(gem(0), atMaximum);
  // The 50,000 coins were set in memory alone. Finding 0 here shows that a press at the maximum
  // saves nothing.
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST_F(GemLevelUp, StartsTheNewLevelAtItsBeginning) {
  gem(0).amount = 0.6f;
  const Gems_s before = gem(0);
  enterWith(100);
  press();
  game.restart();
  EXPECT_EQ(gem(0).GemLevel, 2);
  EXPECT_EQ(gem(0).amount, 0);
  // The old threshold becomes the gem's experience. A fresh gem 0 starts level 2 at 64 with 78 to
  // go, so its next threshold is 142.
  EXPECT_EQ(gem(0).exp, int(before.nextExp));
  EXPECT_GT(gem(0).relExp, 0);
  EXPECT_EQ(gem(0).nextExp, before.nextExp + gem(0).relExp);
}

TEST_F(GemLevelUp, ACapHoldsAcrossARestartAndIsPaidOnce) {
  gem(0).GemLevel = 19;
  enterWith(1'900 + 1'500);
  EXPECT_EQ(button(), "LV UP|1900");
  press();
  game.restart();
  EXPECT_TRUE(gem(0).capFlag) << "the gem would earn its way past the cap in the next game";

  game.jumpTo(game.stage().customize);
  game.runFor(1);
  EXPECT_EQ(button(), "Limit Brake!|1500");
  EXPECT_TRUE(game.showing(panel(0, "chains")));
  press();
  EXPECT_FALSE(game.showing(panel(0, "chains")));
  game.restart();
  game.jumpTo(game.stage().customize);
  EXPECT_EQ(gem(0).GemLevel, 20);
  EXPECT_EQ(game.store().QuillCoins, 0);
  EXPECT_EQ(button(), "LV UP|2000");
}

TEST_F(GemLevelUp, OneCoinShortOpensTheNoticeAndChangesNothing) {
  for (const auto& [level, coins] : {std::pair{9, 899}, std::pair{10, 999}}) {
    gem(0).GemLevel = level;
    enterWith(coins);
    const SavedGame before = game.store();
    press();
    game.runFor(0.5f);
    EXPECT_FALSE(game.canTap(panel(0, "levelUp")));
    EXPECT_FALSE(game.text("customize/notEnoughCoins/message").empty());
    game.tap("customize/notEnoughCoins/close");
    EXPECT_TRUE(before == game.store()) << level;
    game.runFor(0.5f);
  }
}

TEST_F(GemLevelUp, TheBalanceRunsDownInThirtyStepsAndEndsOnTheTrueFigure) {
  gem(0).GemLevel = 10;
  enterWith(5'000);
  EXPECT_EQ(game.number("customize/coins"), 5'000);
  press();
  // 1,000 / 30 gives 33 a step, and the first falls within the press itself. Thirty steps make
  // 990, and the one after them lands on 4,000.
  EXPECT_EQ(game.number("customize/coins"), 5'000 - 33);
  game.step(29);
  EXPECT_EQ(game.number("customize/coins"), 5'000 - 990);
  game.step();
  EXPECT_EQ(game.number("customize/coins"), 4'000);

  // A count that an exit cuts short does not go on at the next visit.
  press();
  enterWith(70);
  game.step();
  EXPECT_EQ(game.number("customize/coins"), 70);
}

TEST_F(GemLevelUp, ThePanelRoundsTheScoreUpAndPutsArabicFiguresFirst) {
  gem(0).baseScore = 50;
  // As a float this is slightly more than 1.2, so 50 times it lies just above 60 and rounds up to
  // 61.
  gem(0).magnification = 1.2f;
  gem(0).skillRank = 3;
  game.store().language = kArabic;
  enterWith(0);
  EXPECT_EQ(game.text(panel(0, "score")), "61 Score");
  EXPECT_EQ(game.text(panel(0, "level")), "1 LV");
  EXPECT_EQ(game.text(panel(0, "rank")), "3");
}

}  // namespace
}  // namespace quill::test
