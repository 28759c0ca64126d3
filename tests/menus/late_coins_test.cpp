/*
 * Checks that coins still in flight when END is tapped count once for the balance and once for the
 * open mission. `EndedOnABurst` saves a prepared player, starts a burst of 20 coins shortly before
 * time-up and stops right after the END tap. One test plays on through the result, a second game
 * without coins and a restart. The other quits at many different frames and works out the expected
 * save from the number of coins landed by then.
 */
#include <gtest/gtest.h>

#include "menus/title/daily_draw.h"
#include "messages/coin_gene_recieve_message.h"
#include "platform/graphics/image.h"
#include "scenes/play/coin_templates.h"
#include "support/game_in_play.h"
#include "support/player.h"

namespace quill::test {
namespace {

// These two are indices into `kMissions`: 13 asks for 600 coins and 22 for ten zones.
constexpr int kSixHundredCoins = 13;
constexpr int kTenZones = 22;
constexpr int kBurstCoins = 20;
constexpr int kBalance = 1000;

// `progress` belongs to the first kind, the one left open unless `allDone` is set.
struct Missions {
  CheckedArray<int, kDailyMissionCount> kinds;
  int progress = 0;
  bool allDone = false;
};

/// A day's missions, and a game that ends on a burst of 20 coins: it begins 20 frames before time-up, END is
/// tapped as soon as it can be, and the last coins land while the level-up panel runs.
class EndedOnABurst : public GameInPlay {
 public:
  // The store is filled and saved before the jump to the play screen, so the game starts from
  // these missions and a restart has them on record.
  explicit EndedOnABurst(const Missions& missions) {
    registerAtOnce(game);
    store.loginDay = dayNumber(game.device().now());
    store.missionKind = missions.kinds;
    store.daylyMissionFlag = {missions.allDone, missions.allDone, missions.allDone};
    store.missionFlag = missions.allDone ? kAllMissionsDone : missions.kinds[0];
    store.missionNum = missions.progress;
    store.QuillCoins = kBalance;
    store.SaveCalc(kSavePlayer);
    game.jumpTo(game.stage().play);
    game.runFor(1);

    send(game.object("play/field").instantiate(coinBurstTemplate(game.object("play/coinPool"))),
         &CoinGeneRecieveMessage::getCoinsCalc, kBurstCoins, Vec3(0, -3, 0));
    game.step(20);
    runOutOfTime();
    game.tap("timeUp/end");
    // Read straight after the END tap. A test needs this below 20, or no coin would be left to
    // land late.
    landedBeforeEnd = store.lastGame.coins;
  }

  /// Plays on to the result screen, whose panels have then read the game.
  void toTheResult() {
    await([this] { return game.stage().result.active(); }, 20, "no result screen");
  }

  /// What the label of the coins to be added reads when it comes up.
  std::string firstAddedCoins() {
    await([this] { return game.object("result/addCoins").active(); }, 10, "no coins are added");
    return game.text("result/addCoinText");
  }

  // Counts the children of the mission panel whose image is a lit star. Children without an
  // `Image` are passed over.
  int stars() const {
    int lit = 0;
    for (const auto& part : game.object("result/mission/content").children()) {
      const auto* image = part->find<Image>();
      if (image != nullptr && image->sprite.name() == "ui/star") ++lit;
    }
    return lit;
  }

  int landedBeforeEnd = 0;
};

// Each case is checked three times: on the result screen, after a second game without coins, and
// in what a restart loads.
TEST(CoinsAfterEnd, CountForTheMissionThatTheGameLeftOpenWhichIsClearedAndPaidOnce) {
  struct Case {
    const char* what;
    Missions missions;
    bool cleared;
    int nextKind;
    int nextProgress;
    const char* panelAtLast;
  };
  // From 590 the tenth coin reaches 600 and clears the mission. The other ten must not count for
  // the next one, even if it asks for coins too, so its progress is 0. From 500 all twenty count,
  // giving 520.
  const Case cases[] = {
      {"the last coins reach the target",
       {{kSixHundredCoins, kTenZones, 0}, 590},
       true,
       kTenZones,
       0,
       "Activate the zone 10 times\n0/10"},
      {"the next mission counts coins too, from 0 in the next game",
       {{kSixHundredCoins, kSixHundredCoins, 0}, 590},
       true,
       kSixHundredCoins,
       0,
       "Acquire 600 QuillCoins\n0/600"},
      {"the target was reached before END",
       {{kSixHundredCoins, kSixHundredCoins, 0}, 599},
       true,
       kSixHundredCoins,
       0,
       "Acquire 600 QuillCoins\n0/600"},
      {"short of the target",
       {{kSixHundredCoins, kTenZones, 0}, 500},
       false,
       kSixHundredCoins,
       520,
       "Acquire 600 QuillCoins\n520/600"},
      {"another kind of mission",
       {{kTenZones, kSixHundredCoins, 0}, 5},
       false,
       kTenZones,
       5,
       "Activate the zone 10 times\n5/10"},
      {"all done already",
       {{kSixHundredCoins, kSixHundredCoins, kSixHundredCoins}, 590, true},
       false,
       kAllMissionsDone,
       590,
       "Daily Mission\n Complete!"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EndedOnABurst play(each.missions);
    ASSERT_LT(play.landedBeforeEnd, kBurstCoins) << "every coin landed before END";
    const int reward = each.cleared ? kMissionRewardCoins : 0;

    play.toTheResult();
    EXPECT_EQ(play.store.lastGame.coins, kBurstCoins);
    // The label shows coins and reward as one sum, so a clear makes it +520 and no clear +20.
    EXPECT_EQ(play.firstAddedCoins(), "+" + std::to_string(kBurstCoins + reward));
    play.game.waitFor("result/exits", 10);
    EXPECT_EQ(play.game.number("result/balance"), kBalance + kBurstCoins + reward);
    EXPECT_EQ(play.game.text("result/mission/infoText"), each.panelAtLast);
    EXPECT_EQ(play.stars(), each.missions.allDone ? 3 : int(each.cleared));
    EXPECT_EQ(play.game.audio().plays("missionClearSE"), int(each.cleared));

    // A game without coins after it clears nothing more and pays nothing more.
    play.game.tap("result/retry");
    play.game.waitFor("play/field", 5);
    play.game.runFor(1);
    play.runOutOfTime();
    play.endGame();
    play.toTheResult();
    play.game.waitFor("result/exits", 10);
    // The count runs from the start of this `Game`, so it stays at 1 if the second game clears
    // nothing.
    EXPECT_EQ(play.game.audio().plays("missionClearSE"), int(each.cleared));

    play.game.restart();
    const systemScript& saved = play.game.store();
    // The balance is the same as before the second game, so neither the coins nor the reward were
    // paid again.
    EXPECT_EQ(saved.QuillCoins, kBalance + kBurstCoins + reward);
    EXPECT_EQ(saved.daylyMissionFlag[0], each.cleared || each.missions.allDone);
    EXPECT_EQ(saved.daylyMissionFlag[1], each.missions.allDone);
    EXPECT_EQ(saved.missionFlag, each.nextKind);
    EXPECT_EQ(saved.missionNum, each.nextProgress);
  }
}

// Each coin that lands is saved at once, with the clear and its reward when it reaches the target.
TEST(CoinsAfterEnd, AQuitAtAnyFrameKeepsWhatHasLandedAndTheRewardOnce) {
  const Missions missions{{kSixHundredCoins, kTenZones, 0}, 590};
  const auto expectSaved = [&missions](const SavedGame& saved, int landed) {
    // With nine coins landed the progress is 599 and the balance 1009. The tenth clears the
    // mission, sets the progress to 0 and adds the reward, for 1510.
    const bool cleared = missions.progress + landed >= kMissions[kSixHundredCoins].target;
    EXPECT_EQ(saved.daylyMissionFlag[0], cleared);
    EXPECT_EQ(saved.missionFlag, cleared ? kTenZones : kSixHundredCoins);
    EXPECT_EQ(saved.missionNum, cleared ? 0 : missions.progress + landed);
    EXPECT_EQ(saved.QuillCoins, kBalance + landed + (cleared ? kMissionRewardCoins : 0));
  };
  int frames = 0;
  {
    // One uninterrupted run measures the frames from END to the exits, which bounds the quits
    // below.
    EndedOnABurst whole(missions);
    for (; !whole.game.object("result/exits").active(); ++frames) whole.game.step();
  }
  // Tries each frame up to 60, then every 41st (101, 142 and so on), until a second past the
  // exits.
  for (int frame = 0; frame < frames + kFramesPerSecond; frame += frame < 60 ? 1 : 41) {
    SCOPED_TRACE(testing::Message() << "quit " << frame << " frames after END");
    EndedOnABurst quitting(missions);
    quitting.game.step(frame);
    // The count is taken before the restart because it belongs to the game that is being quit.
    const int landed = quitting.store.lastGame.coins;
    quitting.game.restart();
    expectSaved(quitting.game.store(), landed);
  }
}

}  // namespace
}  // namespace quill::test
