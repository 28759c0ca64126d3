/*
 * Plays every kind of daily mission to its last step by doing in play what the mission asks for.
 * `kinds()` pairs each kind's expected target with a deed, and the parameterised test starts one
 * short of the target, does the deed once, ends the game and looks for the clear and its reward on
 * the result screen.
 */
#include <gtest/gtest.h>

#include "play/gem/field_kind.h"
#include "play/screen/ui_script.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

using Deed = std::function<void(StillField&)>;

/// In the first line-up a colour's kind on the field is its gem id.
Deed mergePair(int kind) {
  return [kind](StillField& still) {
    still.trace(still.row({kind, kind}));
    still.finishMerges();
  };
}

// Places one gem that already has the given merge count and waits for its burst, so no merging is
// needed first.
Deed burst(int mergeCount) {
  return [mergeCount](StillField& still) { still.awaitBurst(still.place({.mergeCount = mergeCount})); };
}

// The two seconds after the burst give its coin time to be collected.
void collectCoin(StillField& still) {
  burst(3)(still);
  still.game.runFor(2);
}

// A raw stone takes several taps. The loop ends when it has left the field, or after ten taps, so
// a stone that never breaks cannot hang the test.
void breakStone(StillField& still) {
  tumType& stone = still.place({.kind = kRawStoneKind});
  for (int tap = 0; tap < 10 && stone.onField(); ++tap) {
    still.trace({&stone});
    still.game.step(5);
  }
}

void useItem(StillField& still) {
  still.row({0, 0});
  still.game.stage().playCanvas.get<UIScript>().drawStone(0);
  still.game.tap("play/itemSlot");
  still.game.runFor(2);
}

struct Kind {
  int target;
  Deed deed;
};

/// Written out apart from `kMissions`, so that a row that slips there is seen.
const std::vector<Kind>& kinds() {
  // A row's position is its mission kind, so the order matters: 0 to 3 are any gems, 4 to 9 single
  // colours, 13 to 15 coins, 22 to 24 zones, 31 to 33 diamonds.
  static const std::vector<Kind> table = [] {
    std::vector<Kind> rows;
    const auto add = [&rows](const Deed& deed, std::initializer_list<int> targets) {
      for (const int target : targets) rows.push_back({target, deed});
    };
    add(mergePair(0), {800, 1000, 1200, 1500});
    // The kinds skip 4, so the six colour missions are not a plain run of gem ids.
    for (const int gem : {0, 1, 2, 3, 5, 6}) add(mergePair(gem), {200});
    add(burst(3), {2000, 3000, 4000});
    add(collectCoin, {600, 850, 1000});
    add(burst(7), {10, 15, 20});
    add(breakStone, {20, 25, 30});
    add(burst(12), {10, 15, 20});
    for (const int size : {20, 22, 24}) add(burst(size), {1});
    add(useItem, {10, 15, 20});
    add(mergePair(kDiamondKind), {5, 7, 9});
    return rows;
  }();
  return table;
}

class MissionKinds : public testing::TestWithParam<int> {};

TEST_P(MissionKinds, TheLastDeedInPlayClearsItOnTheResultScreen) {
  const Kind& kind = kinds().at(GetParam());
  EXPECT_EQ(kMissions.at(GetParam()).target, kind.target);
  StillField still;
  // The field holds the running progress and the store the open mission, so both must name the
  // same kind.
  still.field.mission = {.missionKind = GetParam(), .missionNum = kind.target - 1};
  Game& game = still.game;
  game.store().missionFlag = GetParam();

  kind.deed(still);
  still.timeUp();
  game.tap("timeUp/end");
  game.waitFor("result/exits", 60);
  EXPECT_TRUE(game.store().daylyMissionFlag[0]);
  // The equality holds only from an empty balance: what the game earned plus 500 for the clear.
  EXPECT_EQ(game.store().QuillCoins, game.number("result/earned") + 500);
}

// The range excludes its end. A kind added to the count without a row in `kinds()` fails in `at`.
INSTANTIATE_TEST_SUITE_P(Every, MissionKinds, testing::Range(0, kMissionKindCount));

}  // namespace
}  // namespace quill::test
