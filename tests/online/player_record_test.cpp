/*
 * Runs updatePlayerRecord against a simulated backend and compares the stored record with a copy
 * taken earlier. The fixture's update() turns the three callbacks into one string, story, so a
 * test can check both the outcome and the order of the calls. Backend faults are switched on
 * between updates to reach the failing paths.
 */
#include "online/player_record.h"

#include <gtest/gtest.h>

#include "support/backend_faults.h"
#include "support/player.h"

namespace quill::test {
namespace {

class PlayerRecord : public testing::Test {
 protected:
  PlayerRecord() { registerAtOnce(game); }

  /// Starts an update whose callbacks write to `story`.
  void update(std::vector<RecordField> fields, std::optional<int> highScore = {}) {
    story.clear();
    updatePlayerRecord(store, {.fields = std::move(fields),
                               .highScore = highScore,
                               .onFound = [this] { story += "found "; },
                               .onSaveStarted = [this] { story += "saving"; },
                               .onFailed = [this] { story += "failed"; }});
  }

  // Members are built in this order: game takes its options from faults, and store refers into
  // game.
  BackendFaults faults;
  Game game{faults.options()};
  systemScript& store = game.store();
  std::string story;
};

TEST_F(PlayerRecord, AnUpdateWritesOnlyItsFieldsAsTheyAreWhenTheRecordIsFound) {
  BackendFields expected = backendRecord(game);
  game.device().clock = std::chrono::local_days(std::chrono::year(2028) / 1 / 5);
  store.level = 7;
  store.language = kDutch;
  store.QuillCoins = 20000;

  update({RecordField::kCoins});
  // The update has started but the record is not found yet. Expecting 10000 rather than 20000
  // shows that the value is read when the find answers.
  store.QuillCoins = 10000;
  // Level, language and date still have their old values here, although the store and the clock
  // have changed.
  expected["QuillCoin_free"] = 10000;
  EXPECT_EQ(backendRecord(game), expected);
  EXPECT_EQ(story, "found saving");

  update({RecordField::kLevel, RecordField::kLanguage}, 812);
  expected["level"] = 7;
  expected["language"] = kDutch;
  expected["highScore"] = 812;
  expected["date"] = "2028/1/5";
  EXPECT_EQ(backendRecord(game), expected);
}

TEST_F(PlayerRecord, WithoutANetworkOrARecordNothingIsWrittenAndTheWriterIsTold) {
  const auto outcome = [&] {
    update({RecordField::kCoins});
    game.step(3);
    return story;
  };
  faults.reachable = false;
  EXPECT_EQ(outcome(), "failed");

  faults.reachable = true;
  faults.errors[BackendFaults::kFindById] = kConnectFailure;
  EXPECT_EQ(outcome(), "failed");

  faults.errors.clear();
  forgetPlayerRecord(store);
  EXPECT_EQ(outcome(), "failed");
  EXPECT_EQ(faults.calls[BackendFaults::kUpdate], 0);
}

}  // namespace
}  // namespace quill::test
