/*
 * Follows the three daily missions across result screens: their order, the clear with its star,
 * sound and 500 coins, and the wording in every language. The fixture writes progress straight
 * into the store in place of a played game, so each test decides exactly how far a mission has
 * come before the screen opens.
 */
#include <set>

#include "menus/result_fixture.h"
#include "menus/texts/mission_texts.h"
#include "platform/graphics/image.h"

namespace quill::test {
namespace {

constexpr int kTenZones = 22;
constexpr int kOneBigBurst = 26;

class Missions : public ResultFixture {
 protected:
  // The first two missions are the same on purpose for these tests: progress carried over from one
  // to the next would show in the panel. With no coins at the start, the balance is the sum of the
  // rewards.
  Missions() {
    store().missionKind = {{kTenZones, kTenZones, kOneBigBurst}};
    store().missionFlag = kTenZones;
    store().QuillCoins = 0;
  }

  std::string shown() { return game.text("result/mission/infoText"); }
  int stars() {
    int lit = 0;
    for (const auto& part : game.object("result/mission/content").children()) {
      const auto* image = part->find<Image>();
      if (image != nullptr && image->sprite.name() == "ui/star") ++lit;
    }
    return lit;
  }
  // Replaces the progress rather than adding to it, then plays a game with a score of 0.
  void playWithProgress(int progress) {
    store().missionNum = progress;
    playThrough(0);
  }
};

TEST_F(Missions, ADayIsThreeMissionsInOrderOnePerGame) {
  playWithProgress(9);
  EXPECT_EQ(shown(), "Activate the zone 10 times\n9/10");
  EXPECT_EQ(stars(), 0);
  EXPECT_EQ(store().QuillCoins, 0);

  // 35 would be enough for three missions of ten, yet one game clears only one and the surplus is
  // dropped.
  playWithProgress(35);
  EXPECT_EQ(shown(), "Activate the zone 10 times\n0/10");
  EXPECT_EQ(stars(), 1);
  EXPECT_EQ(store().QuillCoins, 500);

  playWithProgress(10);
  EXPECT_EQ(shown(), "Combine more than 22\n0/1");
  playWithProgress(1);
  EXPECT_EQ(shown(), "Daily Mission\n Complete!");
  EXPECT_EQ(store().missionFlag, kAllMissionsDone);

  // With the day complete, more progress changes nothing: three rewards of 500 and three sounds
  // remain.
  playWithProgress(1000);
  EXPECT_EQ(stars(), 3);
  EXPECT_EQ(store().QuillCoins, 1500);
  EXPECT_EQ(game.audio().plays("missionClearSE"), 3);
}

TEST_F(Missions, AClearHasItsMomentBeforeTheCoinsCount) {
  store().missionNum = 12;
  store().getCoins = 20;
  open();
  // The star is lit while the text still shows the cleared mission with its full 12/10. The text
  // moves on between 1.4 and 1.6 seconds.
  game.runFor(1.4f);
  EXPECT_EQ(shown(), "Activate the zone 10 times\n12/10");
  EXPECT_EQ(stars(), 1);
  // Whatever saves now must not hand the next mission this one's progress.
  EXPECT_EQ(store().missionNum, 0);

  game.runFor(0.2f);
  EXPECT_EQ(shown(), "Activate the zone 10 times\n0/10");
  EXPECT_NEAR(framesUntil("result/addCoins"), 85, 2);
  // The 20 coins of the game and the reward of 500 are announced together, while the earned figure
  // below stays at 20.
  EXPECT_EQ(game.text("result/addCoinText"), "+520");
  finish();
  EXPECT_EQ(game.number("result/earned"), 20);
  EXPECT_EQ(store().QuillCoins, 520);
}

TEST_F(Missions, AKindThatDoesNotExistClearsNothingAndHoldsNothingUp) {
  // The count is the first index past the last kind. The screen must still reach its exits, which
  // `playWithProgress` waits for.
  store().missionFlag = kMissionKindCount;
  playWithProgress(5000);
  EXPECT_FALSE(store().daylyMissionFlag[0]);
}

TEST(MissionTexts, SayWhatIsAskedAndHowFarItIs) {
  EXPECT_EQ(missionText(0, 35, kEnglish), "Combine 800 gems\n35/800");
  EXPECT_EQ(missionText(5, 0, kEnglish), "Combine 200 yellow gems\n0/200");
  // Progress above the target is shown as it is, not cut down to 850.
  EXPECT_EQ(missionText(14, 1200, kEnglish), "Acquire 850 QuillCoins\n1200/850");
  EXPECT_EQ(missionText(17, 2, kEnglish), "Change to diamond \n(7 or more bonds)\n2/15");
  // A language index past the last one gives no text at all instead of falling back to another
  // language.
  EXPECT_EQ(missionText(0, 0, kLanguageCount), std::nullopt);

  for (int language = 0; language < kLanguageCount; ++language) {
    std::set<std::string> texts;
    for (int kind = 0; kind < kMissionKindCount; ++kind)
      texts.insert(missionText(kind, 0, language).value_or(""));
    // Equal texts fall together in the set, so any pair that reads alike makes it smaller than the
    // number of kinds.
    EXPECT_EQ(texts.size(), kMissionKindCount) << "two missions read alike in language " << language;
  }
}

}  // namespace
}  // namespace quill::test
