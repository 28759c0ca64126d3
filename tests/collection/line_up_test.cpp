/*
 * Arranges gems in the eleven slots of the customize screen and compares the screen, the store and
 * the save file. Most tests open the organizing mode with organize, select a slot and tap a gem's
 * cell, which put does in one go. The line-up in set is the authority, and each gem's position has
 * to follow it. The last test starts a real game after such changes and measures their effect on
 * the score.
 */
#include <algorithm>

#include "customize_fixture.h"
#include "data/save_keys.h"
#include "platform/graphics/gem_view.h"
#include "platform/ui/button.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

using LineUpIds = std::array<int, kSlotCount>;

class LineUp : public CustomizeFixture {
 protected:
  LineUp() { game.store().allGemsOpen(); }

  void organize(int coins = 0) {
    enterWith(coins);
    game.tap("customize/organize");
  }

  static std::string slot(int number) { return "customize/slot" + std::to_string(number); }
  static std::string cell(int gemId) { return "customize/gem_" + std::to_string(gemId); }

  void put(int gemId, int slotNumber) {
    game.tap(slot(slotNumber));
    game.runFor(0.4f);
    game.tap(cell(gemId));
  }

  int gemOn(const std::string& path) { return game.object(path + "/gem").get<GemView>().shown(); }

  std::vector<int> tappableGems() {
    std::vector<int> ids;
    for (const int id : kGemIds) {
      // Asks the button itself and not canTap, so cells that are scrolled out of reach count as
      // well.
      if (game.object(cell(id)).get<Button>().interactable) ids.push_back(id);
    }
    return ids;
  }

  // The line-up is held twice, as the ids in set and as a position in each gem's record. Both have
  // to agree, and a gem outside it has kNoSlot.
  static void expectLineUp(const SavedGame& saved, const LineUpIds& expected) {
    EXPECT_EQ(saved.set.items, expected);
    for (const int id : kGemIds) {
      const auto place = std::ranges::find(expected, id);
      EXPECT_EQ(saved.gemData[id].position, place == expected.end() ? kNoSlot : place - expected.begin())
          << id;
    }
  }

  /// What the file holds, before any mending.
  SavedGame savedFile() {
    const auto values = game.store().platform().saves.load([](const SaveValues&) { return true; });
    return readSavedGame(values.value()).value();
  }
};

TEST_F(LineUp, ASelectedSlotLeavesOnlyItsFamilyTappable) {
  organize();
  game.tap(slot(2));
  // kGemIds is sorted by family: 17 normal gems, then 100 and 101, then ten zone gems. The slots
  // follow the same order with 0 to 6, 7, and 8 to 10.
  EXPECT_EQ(tappableGems(), std::vector(kGemIds.begin(), kGemIds.begin() + 17));
  game.tap(slot(7));
  EXPECT_EQ(tappableGems(), (std::vector{100, 101}));
  game.runFor(0.5f);
  EXPECT_FALSE(game.showing(slot(2) + "/select"));
  EXPECT_TRUE(game.showing(slot(7) + "/select"));

  game.tap(cell(16));
  EXPECT_EQ(game.store().set[7], 100);
  EXPECT_FALSE(game.showing("gemInfo"));
  game.tap(slot(9));
  EXPECT_EQ(tappableGems(), std::vector(kGemIds.begin() + 19, kGemIds.end()));

  for (const std::string& wayOut : {slot(9), std::string("customize/ok"), std::string("customize/return")}) {
    game.tap(wayOut);
    EXPECT_EQ(tappableGems().size(), kGemCount) << wayOut;
    EXPECT_FALSE(game.object(slot(9) + "/select").active()) << wayOut;
    // Tapping the selected slot again just drops the selection, whereas the two buttons leave the
    // organizing mode. It has to be opened again before slot 9 can be selected for the next round.
    if (wayOut != slot(9)) game.tap("customize/organize");
    game.tap(slot(9));
  }
}

TEST_F(LineUp, PlacingAndSwappingShowEverywhereAndAreSavedAtOnce) {
  organize();
  put(7, 3);
  // Gem 5 already stands in slot 5, so the two change places: slot 3 gets 5 and slot 5 gets 7.
  // Below, putting 0 into its own slot changes nothing, while 101 and 204 push out 100 and 201.
  put(5, 3);
  EXPECT_EQ(game.object("setEff1").position, game.object(slot(3)).position);
  EXPECT_EQ(game.object("setEff2").position, game.object(slot(5)).position);
  put(0, 0);
  put(101, 7);
  put(204, 9);

  const LineUpIds expected{0, 1, 2, 5, 4, 7, 6, 101, 200, 204, 202};
  for (int number = 0; number < kSlotCount; ++number) {
    EXPECT_EQ(gemOn(slot(number)), expected.at(number));
    EXPECT_EQ(gemOn(panel(number, "details")), expected.at(number));
    EXPECT_FALSE(game.object(slot(number) + "/select").active());
  }
  EXPECT_TRUE(game.showing(slot(7) + "/stars4"));
  EXPECT_FALSE(game.showing(slot(7) + "/stars3"));
  for (const int id : kGemIds) {
    EXPECT_EQ(game.showing(cell(id) + "/equipped"), std::ranges::count(expected, id) == 1) << id;
  }
  expectLineUp(savedFile(), expected);
  game.restart();
  expectLineUp(game.store(), expected);
}

TEST_F(LineUp, TheLineUpWinsOverPositionsThatAnInterruptionLeftBehind) {
  game.store().set[3] = 7;
  std::swap(game.store().set[0], game.store().set[1]);
  // Saves the line-up without the gem records, so the file still holds their old positions, as
  // after a break between two saves. The load has to derive the positions from the line-up.
  game.store().SaveCalc(kSavePlayer);
  game.restart();
  expectLineUp(game.store(), {1, 0, 2, 7, 4, 5, 6, 100, 200, 201, 202});

  organize();
  put(7, 4);
  put(3, 0);
  const LineUpIds expected{3, 0, 2, 4, 7, 5, 6, 100, 200, 201, 202};
  expectLineUp(savedFile(), expected);
}

TEST_F(LineUp, AGemIsNewUntilItsInformationHasBeenOpened) {
  organize();
  // Placing a gem does not count as having looked at it. Opening its information does, from its
  // cell or from the panel.
  put(7, 0);
  EXPECT_TRUE(game.showing(cell(7) + "/new"));
  game.tap(cell(8));
  EXPECT_EQ(game.text("gemInfo/nameText"), "Hellfire");
  game.tap("gemInfo/closeInfo");
  game.tap("customize/return");
  game.tap(panel(0, "details"));
  EXPECT_EQ(game.text("gemInfo/nameText"), "Peridot");

  game.restart();
  organize();
  game.runFor(0.5f);
  EXPECT_FALSE(game.showing(cell(7) + "/new"));
  EXPECT_FALSE(game.showing(cell(8) + "/new"));
  EXPECT_TRUE(game.showing(cell(9) + "/new"));
}

TEST_F(LineUp, TheLastGemCanBeDraggedIntoReach) {
  organize();
  game.runFor(0.5f);
  EXPECT_FALSE(game.canTap(cell(209)));
  const Vec3 low = game.object(cell(8)).worldPosition();
  const Vec3 high = game.object(slot(0)).worldPosition();
  game.press(low);
  // Moving in small steps makes this a drag. If the release counted as a tap, the information of
  // gem 8 would open.
  for (int step = 1; step <= 20; ++step) game.moveTo(low + (high - low) * (float(step) / 20));
  game.release();
  game.runFor(2);
  EXPECT_FALSE(game.showing("gemInfo"));
  EXPECT_TRUE(game.canTap(cell(209)));
}

TEST_F(LineUp, NoSequenceOfTapsBreaksItOrSpendsCoinsThatAreNotThere) {
  std::vector<std::string> targets{"customize/organize", "customize/ok", "customize/return",
                                   "gemInfo/closeInfo", "customize/notEnoughCoins/close"};
  for (int number = 0; number < kSlotCount; ++number) {
    targets.insert(targets.end(), {slot(number), panel(number, "levelUp")});
  }
  for (const int id : kGemIds) targets.push_back(cell(id));

  constexpr int kCoins = 3'000;
  enterWith(kCoins);
  const LineUpIds atFirst = game.store().set.items;
  Random chance(7);
  for (int taps = 0; taps < 1'500; ++taps) {
    const std::string& target = targets.at(chance.between(0, int(targets.size()) - 1));
    if (game.canTap(target)) game.tap(target);
    game.step(2);
  }

  const LineUpIds atLast = game.store().set.items;
  EXPECT_NE(atLast, atFirst);
  int spent = 0;
  // Reaching level L costs 100 x (1 + ... + (L - 1)), which is 50 x L x (L - 1): 300 for level 3.
  // Caps need no place in the sum, because level 10 alone would take 4,500 coins and there are
  // 3,000.
  for (const int id : kGemIds) spent += 50 * gem(id).GemLevel * (gem(id).GemLevel - 1);
  EXPECT_GT(spent, 0);
  EXPECT_LE(spent, kCoins);
  EXPECT_EQ(savedFile().QuillCoins, kCoins - spent);
  expectLineUp(savedFile(), atLast);
  for (int number = 0; number < kSlotCount; ++number) {
    EXPECT_EQ(familyOfGem(atLast.at(number)), familyOfSlot(number));
    EXPECT_EQ(std::ranges::count(atLast, atLast.at(number)), 1);
  }
}

/// What a row of three gems of the first colour scores in a game that follows `prepare` on this screen.
long scoreOfThreeAfter(int expectedGem, const std::function<void(Game&)>& prepare) {
  StillField still({}, [&](Game& game) {
    game.store().allGemsOpen();
    game.store().QuillCoins = 100;
    game.jumpTo(game.stage().customize);
    prepare(game);
  });
  const StillField::Gems gems = still.row({0, 0, 0});
  // The first colour stands for the gem in slot 0, so this proves that the new game has taken over
  // the line-up before its score is trusted.
  EXPECT_EQ(gems[0]->GemNum, expectedGem);
  still.trace(gems);
  still.game.runFor(6);
  return still.game.number("play/score");
}

TEST(NextGame, PlaysWithTheChangedLineUpLevelAndRank) {
  const long plain = scoreOfThreeAfter(0, [](Game&) {});
  ASSERT_GT(plain, 0);
  // A ruby's base score is 10, and 20 at level 2; a peridot's is 24.
  const long atLevelTwo = scoreOfThreeAfter(0, [](Game& game) { game.tap("setGemsRoot_0/levelUp"); });
  EXPECT_EQ(atLevelTwo / 2, plain);
  EXPECT_EQ(scoreOfThreeAfter(0, [](Game& game) { game.store().gemData[0].magnification = 2; }), atLevelTwo);
  const long withPeridot = scoreOfThreeAfter(7, [](Game& game) {
    for (const char* path : {"customize/organize", "customize/slot0", "gem_7", "customize/return"})
      game.tap(path);
  });
  EXPECT_GT(withPeridot, atLevelTwo);
}

}  // namespace
}  // namespace quill::test
