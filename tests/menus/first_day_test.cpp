/*
 * Takes one new player through a first day and into the next: registration, the how-to pages,
 * three bought items, a played game and its result, a restart on the same evening, then two games
 * a day later. Each stage builds on the one before. Coins, mission text and the saved game are
 * held in locals and compared again after each restart, which shows what was really kept. Only the
 * mission draw is rigged, and the rig is set anew after every restart.
 */
#include <gtest/gtest.h>

#include "support/player.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;

/// From the first frame of a game to the exits of its result, and the new rank after a record: its loading
/// mark comes up over the exits just as they appear.
void playOneGame(Game& game) {
  game.waitFor("play");
  ScriptedPlayer(game).playUntilTimeUp();
  game.tap("timeUp/end");
  game.waitFor("result", 120);
  game.waitFor("result/exits", 120);
  game.runFor(1);
}

TEST(FirstDay, ANewPlayerPlaysFindsEverythingKeptAndGetsNewMissionsTheNextDay) {
  Game game;
  addRivals(game, {{"Bo", 900'000'000}, {"Cy", 10}});
  // The first three kinds go to day one and the last three to day two. Kind 0 asks for 800 gems
  // and kind 4 for 200 red ones, as the two title checks expect. A seventh draw would throw from
  // `at(0)`.
  std::vector<int> missionsToDraw{0, 13, 22, 4, 19, 31};
  const auto rigMissions = [&] {
    game.engine().random().rig = [&](int low, int high) -> std::optional<int> {
      // Only a draw over the whole range of mission kinds with the title active takes from the
      // list. Any other draw gets `nullopt` and stays unrigged.
      if (low != 0 || high != kMissionKindCount - 1 || !game.stage().title.active()) return std::nullopt;
      const int kind = missionsToDraw.at(0);
      missionsToDraw.erase(missionsToDraw.begin());
      return kind;
    };
  };
  rigMissions();

  registerByTouch(game);
  game.runFor(1);
  EXPECT_EQ(game.text("title/mission/infoText"), "Combine 800 gems\n0/800");
  game.tap("title/toHowTo");
  game.tap("howTo/next");
  game.tap("howTo/close");
  for (const char* button : {"title/item1", "title/item2", "title/item3", "title/start"}) game.tap(button);
  playOneGame(game);

  const long score = game.number("result/finalScore");
  // Three items at 1500 each leave 25,500 of 30,000. No mission reward is in the sum, so the first
  // game must not clear its mission.
  const long coins = 30'000 - 3 * 1500 + game.number("result/earned");
  EXPECT_GT(game.number("result/earned"), 0);
  EXPECT_NEAR(game.number("result/itemBonus"), double(game.number("play/score")) * 0.15, 1);
  // Only the item bonus is added here, so a player on the first level must get no level bonus.
  EXPECT_NEAR(score, game.number("play/score") + game.number("result/itemBonus"), 1);
  EXPECT_TRUE(game.showing("result/newRecord"));
  game.tap("rankUp/close");
  // Without a score the player stands behind both rivals. Any score above Cy's 10 and below Bo's
  // 900,000,000 moves them from 3 to 2.
  EXPECT_EQ(game.text("rankUp/oldRank"), "3");
  EXPECT_EQ(game.text("rankUp/newRank"), "2");
  const std::string mission = game.text("result/mission/infoText");
  EXPECT_NE(mission, "Combine 800 gems\n0/800");

  game.tap("result/home");
  game.runFor(2);
  EXPECT_EQ(game.number("title/coins"), coins);
  EXPECT_EQ(game.text("title/mission/infoText"), mission);
  EXPECT_FALSE(game.store().item1Flag || game.store().item2Flag || game.store().item3Flag);
  EXPECT_EQ(long(game.store().highScore), score);
  EXPECT_GT(game.store().exp, 0);
  const SavedGame evening = game.store();

  game.restart();
  rigMissions();
  logInByTouch(game);
  game.runFor(1);
  // A second login on the same day must change nothing, so no new missions are drawn either.
  EXPECT_TRUE(game.store() == evening);
  EXPECT_EQ(game.text("title/mission/infoText"), mission);
  EXPECT_EQ(std::get<int>(backendRecord(game)["highScore"]), score);

  game.device().clock += 24h;
  game.restart();
  rigMissions();
  logInByTouch(game);
  game.runFor(1);
  EXPECT_EQ(game.text("title/mission/infoText"), "Combine 200 red gems\n0/200");
  EXPECT_EQ(game.number("title/coins"), coins);

  // Two games in a row: the second starts clean, and both pay.
  game.tap("title/start");
  playOneGame(game);
  const long afterFirst = game.store().QuillCoins;
  game.tap("result/retry");
  playOneGame(game);
  // The items bought on day one lasted for that one game, and none was bought for this one.
  EXPECT_EQ(game.number("result/itemBonus"), 0);
  EXPECT_EQ(game.number("result/earned"), game.number("play/coins"));
  EXPECT_GT(afterFirst, coins);
  EXPECT_GT(game.store().QuillCoins, afterFirst);
}

}  // namespace
}  // namespace quill::test
