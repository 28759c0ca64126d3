#include <gtest/gtest.h>

#include <stdexcept>

#include "menus/title/daily_draw.h"
#include "messages/coin_gene_recieve_message.h"
#include "online/ranking_data_script.h"
#include "scenes/play/coin_templates.h"
#include "support/game_in_play.h"
#include "support/player.h"

namespace quill::test {
namespace {

/// A game that earns something of every kind: a new best, two player levels, coins, a mission, a gem's level
/// and a gem's cap. It is ended, and the screens after it are played on frame by frame, home to the title.
class EndedGame : public GameInPlay {
 public:
  EndedGame() {
    registerAtOnce(game);
    store.loginDay = dayNumber(game.device().now());
    store.missionKind = {0, 13, 22};
    store.missionFlag = 0;
    store.missionNum = 790;
    store.highScore = 3000;
    store.QuillCoins = 1234;
    Gems_s& nearCap = store.gemData[store.set[1]];
    nearCap.GemLevel = 9;
    nearCap.nextExp = nearCap.relExp = 100;
    store.SaveCalc(kSavePlayer);
    store.SaveCalc(store.set[1]);
    game.jumpTo(game.stage().play);
    game.runFor(1);

    field.MainScoreCalc(12'000);
    field.mission.missionNum += 10;
    store.getExp = 700;
    store.getCoins = 230;
    store.gemData[store.set[0]].getExp = 150;
    nearCap.getExp = 500;
    runOutOfTime();
    game.tap("timeUp/end");
  }

  /// Steps `frames` frames, and goes home as soon as it can.
  void playOn(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (!wentHome_ && game.stage().result.active() && game.object("result/exits").active()) ++offered_;
      if (!wentHome_ && offered_ > kFramesPerSecond) {
        game.tap("result/home");
        wentHome_ = true;
        ++frame;
      } else {
        game.step();
      }
    }
  }

  /// The frames until the title shows, and a second more.
  int playToTheTitle() {
    int frames = 0;
    for (; !game.stage().title.active(); ++frames) {
      if (frames > kLongestGame) throw std::runtime_error("the title never came");
      playOn(1);
    }
    playOn(kFramesPerSecond);
    return frames + kFramesPerSecond;
  }

 private:
  /// The frames for which the exits have been there.
  int offered_ = 0;
  bool wentHome_ = false;
};

void expectSameProgress(const SavedGame& saved, const SavedGame& expected) {
  EXPECT_EQ(saved.highScore, expected.highScore);
  EXPECT_EQ(saved.level, expected.level);
  EXPECT_EQ(saved.exp, expected.exp);
  EXPECT_EQ(saved.nextExp, expected.nextExp);
  EXPECT_EQ(saved.levelAmount, expected.levelAmount);
  EXPECT_EQ(saved.QuillCoins, expected.QuillCoins);
  EXPECT_EQ(saved.daylyMissionFlag, expected.daylyMissionFlag);
  EXPECT_EQ(saved.missionFlag, expected.missionFlag);
  EXPECT_EQ(saved.missionNum, expected.missionNum);
  for (const int gemId : expected.set) {
    const Gems_s& gem = saved.gemData[gemId];
    const Gems_s& want = expected.gemData[gemId];
    EXPECT_EQ(gem.GemLevel, want.GemLevel) << "gem " << gemId;
    EXPECT_EQ(gem.exp, want.exp) << "gem " << gemId;
    EXPECT_EQ(gem.getExp, want.getExp) << "gem " << gemId;
    EXPECT_EQ(gem.amount, want.amount) << "gem " << gemId;
    EXPECT_EQ(gem.capFlag, want.capFlag) << "gem " << gemId;
  }
  // Nothing else differs but what concerns the backend: the id of the player's record, which is new in each
  // run, and the best sent to it, which a quit before the result's write leaves for the next write to send.
  SavedGame same = expected;
  same.ObjectID = saved.ObjectID;
  same.sentHighScore = saved.sentHighScore;
  EXPECT_TRUE(saved == same);
}

TEST(QuitAfterEnd, AtAnyFrameFromEndToTheTitleKeepsEverythingTheGameEarnedOnce) {
  SavedGame expected;
  int frames = 0;
  {
    EndedGame whole;
    frames = whole.playToTheTitle();
    whole.game.restart();
    expected = whole.game.store();
  }
  // Every part of it has been earned.
  EXPECT_GE(expected.highScore, 12'000);
  EXPECT_EQ(expected.level, 3);
  EXPECT_EQ(expected.QuillCoins, 1234 + 230 + kMissionRewardCoins);
  EXPECT_TRUE(expected.daylyMissionFlag[0]);
  EXPECT_GT(expected.gemData[expected.set[0]].GemLevel, 1);
  EXPECT_TRUE(expected.gemData[expected.set[1]].capFlag);

  std::vector<int> quitAt{0, 1, 2, 3};
  for (int frame = 10; frame < frames; frame += 41) quitAt.push_back(frame);
  for (const int frame : quitAt) {
    SCOPED_TRACE(testing::Message() << "quit " << frame << " frames after END, of " << frames);
    EndedGame quitting;
    quitting.playOn(frame);
    quitting.game.restart();
    expectSameProgress(quitting.game.store(), expected);
  }
}

// The quit leaves the new best unsent, and the next start sends it before it ranks the player.
TEST(QuitAfterEnd, ABestThatTheQuitLeftUnsentIsRankedAfterTheNextLogin) {
  EndedGame quitting;
  Game& game = quitting.game;
  addRivals(game, {{"Bo", 10'000}});
  game.restart();
  const int best = static_cast<int>(game.store().highScore);
  ASSERT_GE(best, 12'000);
  logInByTouch(game);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("highScore")), best);
  EXPECT_EQ(game.stage().rankingData.get<rankingDataScript>().loginTimeRank, 1);

  game.runFor(0.7f);
  game.tap("title/toRanking");
  game.waitFor("ranking");
  game.runFor(0.5f);
  EXPECT_EQ(game.text("ranking/ownRow/rank"), "1");
  EXPECT_EQ(game.text("ranking/ownRow/score"), std::to_string(best) + " Pts");
}

// A burst just before time-up still scatters its coins, and END can be tapped before they have all landed.
TEST(QuitAfterEnd, CoinsStillOnTheirWayAtEndAreCreditedWithTheGame) {
  GameInPlay play;
  registerAtOnce(play.game);
  play.store.QuillCoins = 1000;
  play.game.jumpTo(play.game.stage().play);
  play.game.runFor(1);
  const Handle<GameObject> emitter =
      play.game.object("play/field").instantiate(coinBurstTemplate(play.game.object("play/coinPool")));
  send(emitter, &CoinGeneRecieveMessage::getCoinsCalc, 30, Vec3(0, -3, 0));
  play.runOutOfTime();
  play.game.tap("timeUp/end");
  ASSERT_LT(play.store.getCoins + float(play.store.lastGame.coins), 30) << "every coin landed before END";

  play.game.runFor(3);
  play.game.restart();
  EXPECT_EQ(play.game.store().QuillCoins, 1030);
}

}  // namespace
}  // namespace quill::test
