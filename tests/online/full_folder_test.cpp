// The built-in ranking on a folder that takes no writes: a full disk, or a folder made read-only.
#include <gmock/gmock.h>

#include <any>

#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "support/disk_faults.h"
#include "support/player.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;

/// Makes the folder refuse writes for as long as what it returns lives.
using Refusal = std::function<std::any(const fs::path& folder)>;

struct Case {
  const char* name;
  Refusal refuse;
};
void PrintTo(const Case& refusal, std::ostream* out) { *out << refusal.name; }

/// Held by `std::any`, which copies.
template <class Fault, class... Arguments>
std::any hold(Arguments&&... arguments) {
  return std::make_shared<Fault>(std::forward<Arguments>(arguments)...);
}

struct ReadOnlyFolder {
  explicit ReadOnlyFolder(const fs::path& folder) : folder(folder), user(folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  ~ReadOnlyFolder() { fs::permissions(folder, fs::perms::owner_all); }

  fs::path folder;
  OrdinaryUser user;
};

const std::vector<Case> kRefusals{
    {"FullDisk", [](const fs::path&) { return hold<FullDisk>(); }},
    {"ReadOnlyFolder", [](const fs::path& folder) { return hold<ReadOnlyFolder>(folder); }},
};

BackendError coinsWritten(Game& game, int coins) {
  BackendError answer = "none";
  game.backend().update(kRecordClass, game.store().ObjectID, {{"QuillCoin_free", coins}},
                        [&](const BackendError& error) { answer = error; });
  EXPECT_TRUE(game.runUntil([&] { return answer != "none"; }));
  return answer;
}

class FullFolder : public testing::TestWithParam<Case> {};

TEST_P(FullFolder, AKnownPlayerPlaysAndWhatWasNotWrittenGoesOnceItCan) {
  {
    const Case& refusal = GetParam();
    Game game;
    registerByTouch(game);

    std::any fault;
    game.restart([&] { fault = refusal.refuse(game.folder()); });
    logInByTouch(game);
    EXPECT_EQ(game.stage().rankingData.get<rankingDataScript>().loginTimeRank, 1);
    EXPECT_EQ(coinsWritten(game, 50), std::string(kConnectFailure));
    game.takeFailures();

    fault.reset();
    EXPECT_EQ(coinsWritten(game, 70), std::nullopt);
    EXPECT_EQ(backendRecord(game).at("QuillCoin_free"), BackendFields::mapped_type(70));
    game.restart();
    logInByTouch(game);
  }
}

TEST_P(FullFolder, ANewPlayerWhoCannotRegisterIsToldSo) {
  {
    const Case& refusal = GetParam();
    Game game;
    std::any fault;
    game.restart([&] { fault = refusal.refuse(game.folder()); });
    submitRegistration(game);
    game.waitFor("login/connectionError");
    EXPECT_EQ(game.text("login/connectionError/message"), "No connection to the server");
    game.takeFailures();

    fault.reset();
    game.tap("login/connectionError/close");
    game.tap("login/connectionSuccess/close");
    game.tap("login/language0");
    game.tap("login/register");
    game.tap("login/registered/close");
    logInByTouch(game);
    EXPECT_EQ(game.store().PlayerName, "Ada");
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, FullFolder, testing::ValuesIn(kRefusals),
                         [](const auto& refusal) { return std::string(refusal.param.name); });

}  // namespace
}  // namespace quill::test
