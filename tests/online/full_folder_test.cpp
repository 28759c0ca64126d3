// The built-in ranking on a folder that takes no writes: a full disk, or a folder made read-only.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <any>

#include "backend/connection.h"
#include "host/backend/make_backend.h"
#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "support/disk_faults.h"
#include "support/player.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;

class FullFolder;

struct Case {
  const char* name;
  /// Makes the game's folder refuse writes for as long as what it returns lives.
  std::function<std::any(FullFolder&)> refuse;
  /// Whether the folder lies on a small file system of its own, which needs the right to mount.
  bool ownDisk = false;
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

struct FilledDisk {
  explicit FilledDisk(SmallDisk& disk) : disk(disk) { disk.fill(); }
  ~FilledDisk() { disk.makeRoom(); }
  SmallDisk& disk;
};

struct ReadOnlyDisk {
  explicit ReadOnlyDisk(SmallDisk& disk) : disk(disk) { disk.setReadOnly(true); }
  ~ReadOnlyDisk() { disk.setReadOnly(false); }
  SmallDisk& disk;
};

class FullFolder : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (!GetParam().ownDisk) return;
    game.restart([&] { disk.emplace(game.folder()); });
    if (!disk->mounted()) GTEST_SKIP() << "a small disk of its own needs the right to mount";
  }

  /// Quits, and starts again on a folder that refuses writes until `fault` is reset.
  void restartRefused(std::any& fault) {
    game.restart([&] { fault = GetParam().refuse(*this); });
  }

  BackendError coinsWritten(int coins) {
    BackendError answer = "none";
    game.backend().update(kRecordClass, game.store().ObjectID, {{"QuillCoin_free", coins}},
                          [&](const BackendError& error) { answer = error; });
    EXPECT_TRUE(game.runUntil([&] { return answer != "none"; }));
    return answer;
  }

 public:
  Game game;
  std::optional<SmallDisk> disk;
};

const std::vector<Case> kRefusals{
    {"FullDisk", [](FullFolder&) { return hold<FullDisk>(); }},
    {"ReadOnlyFolder", [](FullFolder& test) { return hold<ReadOnlyFolder>(test.game.folder()); }},
    {"FullTmpfs", [](FullFolder& test) { return hold<FilledDisk>(*test.disk); }, true},
    {"ReadOnlyTmpfs", [](FullFolder& test) { return hold<ReadOnlyDisk>(*test.disk); }, true},
};

TEST_P(FullFolder, AKnownPlayerPlaysAndWhatWasNotWrittenGoesOnceItCan) {
  registerByTouch(game);
  std::any fault;
  restartRefused(fault);
  logInByTouch(game);
  EXPECT_EQ(game.stage().rankingData.get<rankingDataScript>().loginTimeRank, 1);
  EXPECT_EQ(coinsWritten(50), std::string(kConnectFailure));
  game.takeFailures();

  fault.reset();
  EXPECT_EQ(coinsWritten(70), std::nullopt);
  EXPECT_EQ(backendRecord(game).at("QuillCoin_free"), BackendFields::mapped_type(70));
  game.restart();
  logInByTouch(game);
}

TEST_P(FullFolder, ANewPlayerWhoCannotRegisterIsToldSo) {
  std::any fault;
  restartRefused(fault);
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

// Without its log the file would not know the player, and a login that read it alone would make them
// register anew.
TEST_P(FullFolder, ACommitThatOnlyTheLogHoldsIsNeverOverlooked) {
  registerByTouch(game);
  const auto database = backend::DatabaseUrl::sqlite(game.folder() / kBackendFileName);
  std::any fault;
  game.restart([&] {
    backend::Connection(database).execute("UPDATE accounts SET name = 'Somebody'");
    // Killed after a commit, before the log went into the file.
    const pid_t killed = fork();
    if (killed == 0) {
      (new backend::Connection(database))->execute("UPDATE accounts SET name = 'Ada'");
      _exit(0);
    }
    waitpid(killed, nullptr, 0);
    fault = GetParam().refuse(*this);
  });
  if (game.runUntil([&] { return game.showing("login/connectionError"); })) {
    game.takeFailures();
    fault.reset();
    game.tap("login/connectionError/close");
    game.tap("login/connectionSuccess/close");
  }
  logInByTouch(game);
  EXPECT_EQ(game.store().PlayerName, "Ada");
  game.takeFailures();
}

INSTANTIATE_TEST_SUITE_P(Refusals, FullFolder, testing::ValuesIn(kRefusals),
                         [](const auto& refusal) { return std::string(refusal.param.name); });

}  // namespace
}  // namespace quill::test
