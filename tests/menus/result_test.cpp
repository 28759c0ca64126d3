/*
 * Drives the result screen through what it does after a game: it counts up score, experience and
 * coins, writes the record to the backend, asks for the new rank and opens its exits. Most tests
 * put earnings into the store, open the screen through `ResultFixture` and compare labels, store
 * and backend record. `faults` makes the backend unreachable, silent or failing between steps, to
 * check that a best is neither lost nor celebrated twice. The last test does without the fixture
 * and runs against a real server process or socket address.
 */
#include <gmock/gmock.h>

#include "backend/connection.h"
#include "menus/result/level_script.h"
#include "menus/result/result_script.h"
#include "menus/result_fixture.h"
#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "platform/graphics/image.h"
#include "support/backend_server.h"

namespace quill::test {
namespace {

using testing::ElementsAre;

class Result : public ResultFixture {
 protected:
  resultScript& script() { return game.stage().result.get<resultScript>(); }
  // Reads the level on the medal, which changes with the gauge animation and so can lag behind the
  // store.
  long levelShown() { return game.object("result/medal/level").get<levelScript>().shown(); }
  float gauge() { return game.object("result/levelGauge").descendant("ui/bar").get<Image>().fillAmount; }

  /// Puts the player behind three others.
  void rankFourth() {
    addRivals(game, {{"Bo", 9000}, {"Cy", 5000}, {"Di", 1000}});
    game.stage().rankingData.get<rankingDataScript>().getMyRank();
    game.step(5);
  }
};

// The final score is 10,000 + 60 + 1500 = 11,560, counted up in fifty steps of 231.2. Step 25
// shows 5780, still under the old best of 6000, and step 26 reaches about 6011 and passes it.
TEST_F(Result, AddsTheBonusesAndCountsUpToANewRecord) {
  store().level = 2;
  store().lastScoreCash = 10'000;
  store().item3Flag = true;
  store().highScore = 6000;
  open();
  game.step(25);
  EXPECT_NEAR(game.number("result/finalScore"), 5780, 1);
  EXPECT_EQ(game.number("result/levelBonus"), 60);
  EXPECT_EQ(game.number("result/itemBonus"), 1500);
  EXPECT_EQ(game.text("result/itemBonusText"), "Item Bonus (15%)");
  EXPECT_EQ(game.number("result/highScore"), 6000);
  EXPECT_FALSE(game.showing("result/newRecord"));

  game.step();
  EXPECT_TRUE(game.showing("result/newRecord"));
  EXPECT_EQ(game.number("result/highScore"), game.number("result/finalScore"));
  finish();
  EXPECT_EQ(game.number("result/finalScore"), 11'560);
  EXPECT_EQ(game.number("result/highScore"), 11'560);
  EXPECT_EQ(store().highScore, 11'560);
  EXPECT_EQ(game.audio().plays("newRecord"), 1);

  // The item lasts one game, and nothing of this visit shows in the next.
  game.tap("result/home");
  game.runFor(0.5f);
  playThrough(0);
  EXPECT_EQ(game.text("result/itemBonusText"), "Item Bonus (0%)");
  EXPECT_EQ(game.number("result/finalScore"), 0);
  EXPECT_FALSE(game.showing("result/newRecord"));
}

TEST_F(Result, OnlyAFinalScoreAboveTheBestIsARecord) {
  // For many of these the fifty steps fall just short, and a fifty-first would overshoot by 2 %.
  for (int score = 10'001; score <= 10'012; ++score) {
    // A lead of 1 puts the best one point below the score, 0 makes them equal and -1 puts it one
    // above. Only the first is a record.
    for (const int lead : {-1, 0, 1}) {
      const auto best = float(score - lead);
      store().highScore = best;
      playThrough(float(score));
      EXPECT_EQ(store().highScore, std::max(best, float(score)));
      EXPECT_EQ(game.showing("result/newRecord"), lead > 0) << score << " against " << best;
    }
  }
}

TEST_F(Result, ExperienceFillsTheGaugeAndOnlyTheTrueRemainderCarriesOver) {
  struct Case {
    const char* what;
    float fill;
    float earned;
    int level;
    float nextExp;
    float fillAfter;
  };
  // In "plain", half of 262.5 plus 105 is 236.25, or 0.9 of the gauge. In "two levels", 600 less
  // 262.5 and 270.4 leaves 67.1 towards 281.216. In "exactly full" the level rises and the gauge
  // starts at 0.
  for (const Case& c : {Case{"plain", 0.5f, 105, 1, 262.5f, 0.9f},
                        Case{"within a step of full", 0.003f, 261.5f, 1, 262.5f, 0.99919f},
                        Case{"exactly full", 0.5f, 131.25f, 2, 270.4f, 0},
                        Case{"one level", 0, 300, 2, 270.4f, 37.5f / 270.4f},
                        Case{"two levels", 0, 600, 3, 281.216f, 67.1f / 281.216f}}) {
    SCOPED_TRACE(c.what);
    store().level = 1;
    store().nextExp = 262.5f;
    store().levelAmount = c.fill;
    store().exp = 1000;
    store().getExp = c.earned;
    // The play count grows across the cases, so each one compares against its own start.
    const int fanfares = game.audio().plays("levelUpSE");
    playThrough(0);
    // The label drops the fraction: 261.5 reads as 261.
    EXPECT_EQ(game.number("result/exp"), long(c.earned));
    EXPECT_EQ(store().level, c.level);
    EXPECT_EQ(levelShown(), c.level);
    EXPECT_EQ(game.audio().plays("levelUpSE") - fanfares, c.level - 1);
    EXPECT_NEAR(store().nextExp, c.nextExp, 0.001);
    EXPECT_NEAR(store().levelAmount, c.fillAfter, 0.0001);
    EXPECT_EQ(gauge(), store().levelAmount);
    // The total keeps growing through level-ups. Only the gauge starts over.
    EXPECT_EQ(store().exp, 1000 + c.earned);
    EXPECT_EQ(store().getExp, 0);
  }
}

TEST_F(Result, TheGaugeTakesThreeSecondsAndStaysFullForOne) {
  store().level = 99;
  store().getExp = 300;
  open();
  // At sixty frames a second this is the full three seconds, and the level changes on the next
  // frame. The gauge is still full at frame 239 and has started over by frame 242.
  game.step(180);
  EXPECT_EQ(levelShown(), 99);
  game.step();
  EXPECT_EQ(levelShown(), 100);
  game.step(58);
  EXPECT_TRUE(game.showing("result/levelUp"));
  EXPECT_EQ(gauge(), 1);
  game.step(3);
  EXPECT_LT(gauge(), 0.1f);
}

// A step is worth coins / 150, but at least 1. For 1000 coins that is 6, so the first step shows
// 706 while the store already holds 1700. 150 such steps make only 900, yet the balance must end
// on 1700.
TEST_F(Result, CoinsAreCountedInAtMost150StepsAndCreditedOnce) {
  for (const int coins : {0, 1, 149, 150, 1000}) {
    SCOPED_TRACE(coins);
    close();
    store().QuillCoins = 700;
    store().getCoins = float(coins);
    open();
    game.step(2);
    if (coins > 0) {
      EXPECT_EQ(game.text("result/addCoinText"), '+' + std::to_string(coins));
      EXPECT_EQ(game.number("result/balance"), 700 + std::max(coins / 150, 1));
      EXPECT_EQ(store().QuillCoins, 700 + coins);
    }
    // The number of steps equals the number of coins up to 150, so with no coins the exits are
    // there at once.
    EXPECT_EQ(framesUntil("result/exits"), std::min(coins, 150));
    game.runFor(3);
    EXPECT_EQ(store().QuillCoins, 700 + coins);
    EXPECT_EQ(game.number("result/balance"), 700 + coins);
    EXPECT_EQ(game.number("result/earned"), coins);
    EXPECT_FALSE(game.showing("result/addCoins"));
  }
  game.tap("result/home");
  game.runFor(0.5f);
  EXPECT_EQ(store().getCoins, 0);
}

TEST_F(Result, WhatWasShownIsKeptWhenTheGameIsClosedOnTheScreen) {
  store().getExp = 300;
  store().getCoins = 20;
  store().missionNum = 800;
  store().language = kDutch;
  // 20 coins from the game and 500 for the mission that a progress of 800 clears.
  const int coins = store().QuillCoins + 520;
  playThrough(4321);

  BackendFields record = backendRecord(game);
  EXPECT_EQ(std::get<int>(record["highScore"]), 4321);
  EXPECT_EQ(std::get<int>(record["level"]), 2);
  EXPECT_EQ(std::get<int>(record["QuillCoin_free"]), coins);
  EXPECT_EQ(std::get<int>(record["language"]), kDutch);

  // A copy, so that the state on the screen can be compared with what the restart loads.
  const SavedGame shown = store();
  game.restart();
  EXPECT_EQ(store().QuillCoins, coins);
  EXPECT_TRUE(shown == store());
}

// The second game writes the new level to the same record, so the score must be held back on its
// own while the rest is updated.
TEST_F(Result, ALowerScoreLeavesTheBackendsRecordAlone) {
  playThrough(500);
  store().getExp = 300;
  playThrough(100);
  BackendFields record = backendRecord(game);
  EXPECT_EQ(std::get<int>(record["highScore"]), 500);
  EXPECT_EQ(std::get<int>(record["level"]), 2);
}

TEST_F(Result, NoExitIsOpenBeforeTheCoinsAreCredited) {
  store().getCoins = 100;
  open();
  game.runFor(1);
  for (const char* exit : {"home", "retry", "toCustomize", "toGemBox", "toRanking"}) {
    EXPECT_FALSE(game.canTap(std::string("result/") + exit)) << exit;
  }
  // As a request of the title's does when it fails very late.
  script().drawWarningCalc();
  game.runFor(0.4f);
  EXPECT_TRUE(game.canTap("result/errorInfo/close"));
  EXPECT_FALSE(game.canTap("result/errorInfo/logIn"));
}

TEST_F(Result, EachExitLeadsToOneScreenAndTheFirstHolds) {
  for (const auto& [exit, screen] :
       {std::pair{"result/home", "title"}, {"result/retry", "play"}, {"result/toCustomize", "customize"}}) {
    playThrough(0);
    game.tap(exit);
    EXPECT_FALSE(game.canTap("result/retry"));
    // These calls go past the buttons, as a second tap in the same moment might. The first exit
    // has been taken, so they must have no effect.
    script().customCalc();
    script().backToTitleCalc();
    game.runFor(0.5f);
    EXPECT_THAT(game.activeScreens(), ElementsAre(screen));
    EXPECT_FALSE(game.audio().playing("resultMusic"));
  }
}

// The gem box costs 10,000. With 9999 the tap only brings up the notice, and one more earned coin
// is enough. Answering no leaves the balance whole.
TEST_F(Result, TheGemBoxAsksFirstAndNeedsItsPrice) {
  store().QuillCoins = 9999;
  playThrough(0);
  game.tap("result/toGemBox");
  game.tap("result/notEnoughCoins/close");
  game.runFor(1);
  EXPECT_THAT(game.activeScreens(), ElementsAre("result"));

  close();
  store().getCoins = 1;
  playThrough(0);
  game.tap("result/toGemBox");
  game.tap("result/gemBoxConfirm/no");
  game.tap("result/toGemBox");
  EXPECT_EQ(store().QuillCoins, 10'000);
  game.tap("result/gemBoxConfirm/yes");
  game.runFor(3);
  EXPECT_THAT(game.activeScreens(), ElementsAre("gemBox"));
  game.tap("gemBox/tapButton");
  EXPECT_EQ(store().QuillCoins, 0);
}

TEST_F(Result, ABetterRankIsCelebratedAndBecomesTheOneToBeat) {
  rankFourth();
  playThrough(500);
  EXPECT_EQ(game.number("result/rank"), 4);
  EXPECT_FALSE(game.showing("result/rankUp"));

  // 6000 passes Di and Cy, from rank 4 to 2. The later 7000 is still below Bo's 9000, so it is a
  // new best without a better rank.
  playThrough(6000);
  EXPECT_EQ(game.text("rankUp/oldRank"), "4");
  EXPECT_EQ(game.text("rankUp/newRank"), "2");
  EXPECT_EQ(game.audio().plays("rankUpSE"), 1);
  game.tap("rankUp/close");
  EXPECT_EQ(game.number("result/rank"), 2);

  game.tap("result/toRanking");
  game.waitFor("result/rankingPanel");
  game.tap("result/rankingPanel/close");
  game.tap("result/home");
  game.runFor(0.5f);
  playThrough(7000);
  EXPECT_FALSE(game.showing("result/rankUp"));
}

// An offline best reaches the record with a later game's write, and is ranked as a new record is.
TEST_F(Result, ABestThatReachesTheRecordLateIsRankedThenAndNotCelebratedAgain) {
  rankFourth();
  playThrough(500);
  faults.reachable = false;
  playThrough(6000);
  faults.reachable = true;
  // A score of 10 is no record itself, so the 6000 that reaches the backend can only be the best
  // kept from the offline game.
  playThrough(10);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("highScore")), 6000);
  EXPECT_TRUE(game.showing("result/rankUp"));
  EXPECT_EQ(game.text("rankUp/oldRank"), "4");
  EXPECT_EQ(game.text("rankUp/newRank"), "2");
  if (game.showing("result/rankUp")) game.tap("rankUp/close");
  EXPECT_EQ(game.number("result/rank"), 2);

  game.tap("result/home");
  game.runFor(0.5f);
  playThrough(7000);
  EXPECT_EQ(game.number("result/rank"), 2);
  EXPECT_FALSE(game.showing("result/rankUp"));
  EXPECT_EQ(game.audio().plays("rankUpSE"), 1);
}

// Screens that spend coins write the player's record too, and an unsent best goes along with that
// write. The rank it earns must become the known one, or the next small improvement would be
// celebrated as a climb.
TEST_F(Result, ABestThatAWriteOfTheCoinsBringsToTheRecordIsTheRankToBeat) {
  struct Case {
    const char* writer;
    std::function<void()> write;
    float offlineBest;
    long rank;
  };
  const Case cases[] = {
      {"customize", [&] { game.tap("result/toCustomize"), game.tap("customize/toPlay"); }, 6000, 2},
      {"gem box",
       [&] {
         // Enough for the gem box's price whatever the earlier games left.
         store().QuillCoins = 20'000;
         game.tap("result/toGemBox");
         game.tap("result/gemBoxConfirm/yes");
         game.tap("gemBox/tapButton");
       },
       9500, 1},
  };
  rankFourth();
  playThrough(500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    faults.reachable = false;
    playThrough(c.offlineBest);
    faults.reachable = true;
    game.tap("result/errorInfo/close");
    c.write();
    game.runFor(1);
    EXPECT_EQ(std::get<int>(backendRecord(game).at("highScore")), int(c.offlineBest));

    // A hundred points more is a new best at the same rank: 6100 stays second and 9600 stays
    // first. The rank is read after two frames, before the screen has finished its own write.
    store().lastScoreCash = c.offlineBest + 100;
    open();
    game.step(2);
    EXPECT_EQ(game.number("result/rank"), c.rank);
    finish();
    EXPECT_FALSE(game.showing("result/rankUp"));
  }
}

// The sparkle behind the score goes when the rank of a new record is in, better or not, and the close of a
// rank-up leaves it gone.
TEST_F(Result, TheSparkleBehindTheScoreGoesWhenTheRankOfARecordIsIn) {
  rankFourth();
  playThrough(500);
  EXPECT_EQ(game.number("result/rank"), 4);
  EXPECT_FALSE(game.showing("result/sparkle"));

  game.tap("result/home");
  game.runFor(0.5f);
  // 100 is below the best of 500, so there is no record and no rank to wait for, and the sparkle
  // stays.
  playThrough(100);
  EXPECT_TRUE(game.showing("result/sparkle"));

  game.tap("result/home");
  game.runFor(0.5f);
  playThrough(6000);
  EXPECT_TRUE(game.showing("result/rankUp"));
  EXPECT_FALSE(game.showing("result/sparkle"));
  game.tap("rankUp/close");
  game.runFor(1);
  EXPECT_FALSE(game.showing("result/sparkle"));
}

TEST_F(Result, AnAnswerThatCameTooLateDoesNotPassForTheNext) {
  rankFourth();
  store().lastScoreCash = 2000;
  open();
  game.waitFor("result/loading");
  faults.stalled = true;
  // The wait for an answer ends at about five seconds: no error after 4.9, but one after 5.4.
  game.runFor(4.9f);
  EXPECT_FALSE(game.showing("result/errorInfo"));
  game.runFor(0.5f);
  EXPECT_EQ(game.text("result/errorInfo/message"), "Can not connect");
  EXPECT_FALSE(game.showing("result/loading"));
  faults.stalled = false;
  game.tap("result/errorInfo/close");
  // The stalled answer, for a score of 2000, can arrive now that the wait is over. It must not be
  // taken for the answer to 9500, which ranks first.
  game.runFor(1);

  playThrough(9500);
  EXPECT_EQ(game.text("rankUp/newRank"), "1");
}

// The answer arrives while the ranking panel is open. The rank-up has to wait for the panel to
// close, and the tap on its close button shows that it then came up.
TEST_F(Result, TheRankingAndARankUpTakeTurns) {
  rankFourth();
  faults.stalled = true;
  playThrough(6000);
  game.tap("result/toRanking");
  faults.stalled = false;
  game.runFor(1);
  EXPECT_FALSE(game.showing("result/rankUp"));
  game.tap("result/rankingPanel/close");
  game.tap("rankUp/close");
  EXPECT_EQ(game.number("result/rank"), 2);
}

TEST_F(Result, LeavingBeforeTheBackendAnswersStillWritesTheRecordAndLeavesNoWait) {
  rankFourth();
  faults.stalled = true;
  playThrough(6000);
  game.tap("result/retry");
  game.runFor(0.5f);
  faults.stalled = false;
  game.runFor(0.5f);

  playThrough(0);
  // Longer than the five-second wait, so a wait left over from the first visit would have run out
  // and shown itself by now.
  game.runFor(6);
  EXPECT_EQ(game.number("result/rank"), 2);
  EXPECT_TRUE(game.canTap("result/retry"));
}

// The write can fail at three points: no connection, the search for the record, or the update.
// Each pass raises the best by 1000, so each has a new one to lose.
TEST_F(Result, ABestThatCouldNotBeSentGoesWithTheNextWriteThatSucceedsAfterAQuit) {
  const std::pair<const char*, std::function<void()>> faultsOf[] = {
      {"offline", [&] { faults.reachable = false; }},
      {"failed find", [&] { faults.errors[BackendFaults::kFindById] = kConnectFailure; }},
      {"failed write", [&] { faults.errors[BackendFaults::kUpdate] = kConnectFailure; }},
  };
  int best = 0;
  for (const auto& [fault, cause] : faultsOf) {
    best += 1000;
    cause();
    playThrough(static_cast<float>(best));
    // Both faults are lifted before the record is read, since that read goes to the backend as
    // well.
    faults.reachable = true;
    faults.errors.clear();
    EXPECT_LT(std::get<int>(backendRecord(game).at("highScore")), best) << fault;
    // A day later the record's date tells which write carried the best: it must be that of the
    // later game.
    game.device().clock += std::chrono::days(1);
    game.restart();
    logInByTouch(game);

    playThrough(10);
    const BackendFields record = backendRecord(game);
    EXPECT_EQ(std::get<int>(record.at("highScore")), best) << fault;
    EXPECT_EQ(std::get<std::string>(record.at("date")), dateText(game.device().clock)) << fault;
    close();
  }
}

// The error panel offers a login in place of the usual exits. Taking it leaves the result screen,
// and the offline score must still be there after a restart.
TEST_F(Result, WithoutANetworkTheGameIsKeptAndTheLoginIsOffered) {
  faults.reachable = false;
  playThrough(800);
  EXPECT_EQ(game.text("result/errorInfo/message"), "Can not connect");
  faults.reachable = true;
  game.tap("result/errorInfo/logIn");
  game.waitFor("login");
  EXPECT_THAT(game.activeScreens(), ElementsAre("login"));
  logInByTouch(game);
  EXPECT_THAT(game.activeScreens(), ElementsAre("title"));
  game.restart();
  EXPECT_EQ(store().highScore, 800);
}

TEST(HostedResult, ANewBestIsWrittenAfterTheServerHasForgottenTheLogin) {
  // Declared first, so it is destroyed last, after the server and the game that use its file are
  // gone.
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "server.sqlite";
  BackendServer server("sqlite:" + file.string());
  GameOptions options;
  options.settings.backendUrl = server.url();
  Game game(options);
  registerByTouch(game);
  // A second connection to the server's database removes every login token, so the game's next
  // request comes with one the server no longer knows. The write must still succeed, without an
  // error panel.
  backend::Connection(backend::DatabaseUrl::sqlite(file)).execute("DELETE FROM tokens");

  // The same steps as `ResultFixture::open`, done by hand because this test has its own game.
  game.store().lastScoreCash = 4321;
  game.store().settleGame();
  game.jumpTo(game.stage().result);
  game.waitFor("result/exits", 60);
  game.runFor(1);
  EXPECT_FALSE(game.showing("result/errorInfo"));
  game.restart();
  logInByTouch(game);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("highScore")), 4321);
}

}  // namespace
}  // namespace quill::test
