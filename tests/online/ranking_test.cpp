/*
 * Covers the ranking from the backend's answers to the rows on the panel. Records are put on the
 * backend, rankingDataScript fetches them and raises flags, and the ranking screen then shows the
 * result. The RankingData tests use a script of their own that reports to spies, so its messages
 * can be read directly. The last two tests replace the simulated faults with rewritten answers and
 * with a server that stops and starts again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "online/screen_spies.h"
#include "platform/graphics/image.h"
#include "platform/ui/scroll_view.h"
#include "support/backend_faults.h"
#include "support/backend_server.h"
#include "support/player.h"

namespace quill::test {
namespace {

void scoreOnBackend(Game& game, int highScore) {
  updatePlayerRecord(game.store(), {.highScore = highScore});
  game.step(2);
}

/// Fetches the ranking and shows it, as the title does.
void openRanking(Game& game) {
  // The wait for allFlag comes before the jump, so the screen opens on fetched data. Were the flag
  // still set from an earlier call, a second call in the same test would pass the wait at once
  // with old results. A failed ASSERT_TRUE leaves just this helper, and the calling test goes on.
  auto& data = game.stage().rankingData.get<rankingDataScript>();
  data.worldRankingCalc();
  ASSERT_TRUE(game.runUntil([&] { return data.allFlag; }, 1));
  data.clearRankingFlags();
  game.jumpTo(game.stage().ranking);
  game.runFor(1);
}

// Joins the icon's sprite name and five texts, so that one comparison checks a whole row.
std::string row(const Game& game, const std::string& name) {
  const std::string path = "ranking/" + name + "/";
  std::string cells = game.object(path + "icon").get<Image>().sprite.name();
  for (const char* cell : {"rank", "name", "level", "score", "date"}) cells += " | " + game.text(path + cell);
  return cells;
}

class Ranking : public testing::Test {
 protected:
  Ranking() {
    registerAtOnce(game);
    game.jumpTo(game.stage().ranking);
  }

  BackendFaults faults;
  Game game{faults.options()};
};

TEST_F(Ranking, ThePanelListsTheRecordsAndEqualScoresShareTheOwnRank) {
  addRivals(game, {{"Tie", 500}, {"<b>Best</b>", 800, kNeutralIcon, 42}, {"Last", 7}});
  scoreOnBackend(game, 500);
  openRanking(game);

  // One score, 800, is above 500, so the own rank is 2. The list numbers its rows by place
  // instead: Ada comes first of the two equal scores in row1, and Tie reads 3 in row2.
  EXPECT_EQ(row(game, "ownRow"), "online/icon_woman | 2 | Ada | Lv 1 | 500 Pts | 2027/3/9");
  EXPECT_EQ(row(game, "row0"), "online/icon_neutral | 1 | <b>Best</b> | Lv 42 | 800 Pts | 2026/12/24");
  EXPECT_EQ(row(game, "row2"), "online/icon_man | 3 | Tie | Lv 1 | 500 Pts | 2026/12/24");
  // Four records fill row0 to row3, so row4 shows the placeholder values.
  EXPECT_EQ(row(game, "row4"), "online/icon_man | 0 | - | Lv 1 | 0 Pts | -");
  EXPECT_TRUE(game.showing("ranking/marker"));
  EXPECT_EQ(game.object("ranking/marker").position, game.object("ranking/row1").position);

  game.tap("ranking/close");
  EXPECT_TRUE(game.runUntil([&] { return game.stage().title.active(); }, 1));
  EXPECT_FALSE(game.stage().ranking.active());
}

TEST_F(Ranking, TheListScrollsToPlaceThirtyAndTheMarkerGoesBeyondIt) {
  std::vector<Rival> rivals;
  for (int i = 1; i <= 29; ++i) rivals.push_back({"Rival" + std::to_string(i), 100 * i});
  addRivals(game, rivals);
  openRanking(game);
  // With 29 rivals ahead of her, Ada is at place thirty, which is row29 because rows count from
  // zero.
  EXPECT_EQ(game.object("ranking/marker").position.y, -2030);

  const Vec3 middle = game.object("ranking/list").worldPosition();
  // A swipe presses 2 units below the middle and moves up in steps of 0.2, from -1.8 to 2.0.
  // Dragging upwards brings the lower rows into view, and several swipes are made to reach the
  // end.
  for (int swipe = 0; swipe < 5; ++swipe) {
    game.press(middle - Vec3(0, 2, 0));
    for (int i = -9; i <= 10; ++i) game.moveTo(middle + Vec3(0, 0.2f * float(i), 0));
    game.release();
  }
  game.runFor(2);
  const GameObject& list = game.object("ranking/list");
  // The view's size is in local units, so it is scaled to world units before it is compared with
  // world positions.
  const float halfHeight = list.get<ScrollView>().size.y / 2 * list.worldScale().y;
  EXPECT_GT(game.object("ranking/row29").worldPosition().y, middle.y - halfHeight);
  EXPECT_EQ(game.text("ranking/row29/name"), "Ada");

  // Even a score of 1 beats Ada's, so thirty records are above her and her rank is 31. That lies
  // beyond the list, so the marker is hidden.
  addRivals(game, {{"Newcomer", 1}});
  openRanking(game);
  EXPECT_EQ(game.text("ownRow/rank"), "31");
  EXPECT_FALSE(game.showing("ranking/marker"));
}

/// Ranking data of the test's own, which report to spies.
class RankingData : public Ranking {
 protected:
  GameObject& root = game.scene().root();
  TitleSpy& title = root.addChild("titleSpy").add<TitleSpy>();
  ResultSpy& result = root.addChild("resultSpy").add<ResultSpy>();
  // The spies must be built before this member, because their objects are passed to it.
  rankingDataScript& data = root.addChild("data").add<rankingDataScript>(
      {.sysObj = game.stage().system, .titleRoot = title.object(), .resultRoot = result.object()});
};

TEST_F(RankingData, ANewScoreIsRankedBeforeItsWriteHasArrived) {
  addRivals(game, {{"High", 900}, {"Low", 300}});
  scoreOnBackend(game, 100);
  data.getMyRank();
  game.step(3);
  // The backend still holds 100, which ranks third behind 900 and 300. The new score of 400 is set
  // on the script alone, and its rank of 2 comes from counting the one higher score.
  data.currentScore = 400;
  data.myRankingCalc();
  game.step(3);
  EXPECT_EQ(data.loginTimeScore, 100);
  EXPECT_EQ(data.loginTimeRank, 3);
  EXPECT_TRUE(data.newFlag);
  EXPECT_EQ(data.currentRank, 2);
}

TEST_F(RankingData, EveryFailureReachesTheActiveScreenAndNothingBecomesReady) {
  // Kept because forgetting the record changes the store's id, which has to be restored after each
  // round.
  const std::string objectId = game.store().ObjectID;
  const auto failing = [&](BackendFaults::Operation operation) {
    return [this, operation] { faults.errors[operation] = kConnectFailure; };
  };
  const auto spoiling = [&](const char* field) {
    // Replaces a field of the first record found with text, so the request itself succeeds but the
    // value has the wrong type.
    return [this, field] { faults.tamper = [field](auto& found) { found.at(0).fields.at(field) = "text"; }; };
  };
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"own find", failing(BackendFaults::kFindById)},
      {"count", failing(BackendFaults::kCountAbove)},
      {"world find", failing(BackendFaults::kFindHighest)},
      {"unknown id", [&] { forgetPlayerRecord(game.store()); }},
      {"wrong type", spoiling("highScore")},
  };
  for (const auto& failure : cases) {
    // Only the title is switched on or off. While it is active it alone is told of the failure,
    // otherwise the result screen is.
    for (const bool onTitle : {true, false}) {
      SCOPED_TRACE(failure.first);
      title.object().setActive(onTitle);
      failure.second();
      data.worldRankingCalc();
      game.step(4);
      EXPECT_FALSE(data.allFlag);
      EXPECT_EQ(title.take().empty(), !onTitle);
      EXPECT_EQ(result.take().empty(), onTitle);

      // The same failure is still in force, but a failed getMyRank tells neither screen.
      data.getMyRank();
      game.step(4);
      EXPECT_TRUE(title.take().empty() && result.take().empty());

      data.clearRankingFlags();
      faults.errors.clear();
      faults.tamper = nullptr;
      game.store().ObjectID = objectId;
    }
  }
}

TEST(HostileRanking, AnAnswerOutsideTheWireFormatIsAnErrorAndNeverARanking) {
  using Rewrite = std::function<void(const backend::Request&, backend::Response&)>;
  const auto oneOf = [](const char* path, const std::string& body) -> Rewrite {
    // Matches the end of the path and leaves other answers as they are.
    return [path, body](const backend::Request& request, backend::Response& answer) {
      if (request.path.ends_with(path)) answer.body = body;
    };
  };
  // These rows break several limits at once: 1LL << 40 does not fit a 32-bit integer, and the
  // level is negative.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 300; ++i) {
    rows.push_back({{"objectId", "id" + std::to_string(i)},
                    {"name", std::string(200, 'n')},
                    {"highScore", 1LL << 40},
                    {"iconNum", 1},
                    {"level", -1},
                    {"date", "2027/3/9"}});
  }
  const std::pair<const char*, Rewrite> answers[] = {
      {"a count of -5", oneOf("/count", R"({"count":-5})")},
      {"300 rows out of range", oneOf("/GameSystem", nlohmann::json{{"results", rows}}.dump())},
  };
  for (const auto& [what, rewrite] : answers) {
    SCOPED_TRACE(what);
    HostileAnswers hostile;
    Game game(hostile.options());
    registerAtOnce(game);
    game.jumpTo(game.stage().title);
    game.runFor(0.7f);
    // Set after registration and the title's start, so those requests still get unchanged answers.
    hostile.rewrite = rewrite;
    game.tap("title/toRanking");
    game.runFor(1);
    EXPECT_TRUE(game.showing("title/errorInfo"));
    EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"title"});
  }
}

TEST(HostedRanking, ComesBackWithTheServer) {
  BackendServer server;
  GameOptions options;
  options.settings.backendUrl = server.url();
  Game game(options);
  addRivals(game, {{"宝石", 900}});
  registerByTouch(game);

  server.stop();
  auto& data = game.stage().rankingData.get<rankingDataScript>();
  data.worldRankingCalc();
  // Waits out the full second, as neither flag may rise while the server is down.
  EXPECT_FALSE(game.runUntil([&] { return data.myFlag || data.worldFlag; }, 1));

  server.start();
  openRanking(game);
  EXPECT_EQ(game.text("ranking/row0/name"), "宝石");
  EXPECT_EQ(game.text("ranking/ownRow/rank"), "2");
}

}  // namespace
}  // namespace quill::test
