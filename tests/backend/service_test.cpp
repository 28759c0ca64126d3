#include "backend/service.h"

#include <fstream>
#include <sstream>

#include "backend/caller.h"
#include "backend/connection.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

/// The service itself, with a clock to set and a back door to its database.
class ServiceTest : public ::testing::Test {
 protected:
  struct Direct : Transport {
    explicit Direct(backend::Service& service) : service(service) {}
    bool reachable() const override { return true; }
    std::optional<backend::Response> send(const backend::Request& request, const GiveUp&) override {
      return service.handle(request);
    }
    backend::Service& service;
  };

  TempFolder folder;
  backend::DatabaseUrl database = backend::DatabaseUrl::sqlite(folder.path() / "service.sqlite");
  std::chrono::system_clock::time_point now{std::chrono::years(70)};
  std::string faults;
  backend::Service service{database,
                           {.now = [this] { return now; },
                            .onFault = [this](const std::exception& fault) { faults += fault.what(); }}};
  Caller ada{std::make_unique<Direct>(service)};
  backend::Connection backDoor{database};
};

TEST_F(ServiceTest, ATokenLastsThirtyDaysAndIsThenForgotten) {
  ada.join("Ada");
  now += std::chrono::days(30) - 1s;
  EXPECT_EQ(ada.setScore(1), 204);
  now += 1s;
  EXPECT_EQ(ada.setScore(2), 401);

  ada.logIn("Ada");
  EXPECT_EQ(ada.setScore(3), 204);
  EXPECT_EQ(backDoor.value<int>("SELECT COUNT(*) FROM tokens"), 1);
}

TEST_F(ServiceTest, KeepsOnlySaltedHashes) {
  ada.signUp("Bo");
  ada.signUp("Ada");

  std::ostringstream onDisk;
  for (const auto& file : std::filesystem::directory_iterator(folder.path()))
    onDisk << std::ifstream(file.path()).rdbuf();
  EXPECT_THAT(onDisk.str(), HasSubstr("argon2id 19456 2 "));
  EXPECT_THAT(onDisk.str(), Not(HasSubstr(kPassword)));
  EXPECT_THAT(onDisk.str(), Not(HasSubstr(ada.token)));
  EXPECT_EQ(backDoor.value<int>("SELECT COUNT(DISTINCT password_hash) FROM accounts"), 2);
}

TEST_F(ServiceTest, AFaultIsNeverCalledAWrongPassword) {
  ada.signUp("Ada");

  backDoor.execute("BEGIN IMMEDIATE");
  EXPECT_EQ(ada.logIn("Ada").status, 503) << "locked";
  backDoor.execute("ROLLBACK");
  EXPECT_EQ(ada.logIn("Ada").status, 200);

  {
    const FullDisk fullDisk;
    EXPECT_EQ(ada.logIn("Ada").status, 503) << "a full disk";
  }
  EXPECT_EQ(ada.logIn("Ada").status, 200);

  backDoor.execute("UPDATE accounts SET password_hash = substr(password_hash, 1, 60)");
  EXPECT_EQ(ada.logIn("Ada").status, 500) << "a damaged hash";
}

TEST_F(ServiceTest, AWriteThatFailsHalfWayLeavesNothingAndLogsNoSecret) {
  ada.join("Ada", 10);
  for (const std::string table : {"tokens", "score_bands"}) {
    std::string trigger = "CREATE TRIGGER full_" + table;
    trigger += " BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    backDoor.execute(trigger);
  }

  EXPECT_EQ(ada.signUp("Bo").status, 503);
  EXPECT_EQ(ada.setScore(5000), 503);

  EXPECT_EQ(ada.find(ada.objectId).at(0).at("highScore"), 10);
  EXPECT_EQ(backDoor.value<int>("SELECT COUNT(*) FROM accounts"), 1);
  EXPECT_THAT(faults, HasSubstr("disk full"));
  EXPECT_THAT(faults, Not(::testing::ContainsRegex("[0-9a-f]{32}")));
}

TEST_F(ServiceTest, ANameThatNoAccountMayHaveNowIsLeftOutOfTheResultsAndCannotLogIn) {
  // As an older server took it.
  const std::string posing = "\u202Eevil\u202C";
  Caller evil{std::make_unique<Direct>(service)};
  evil.join("evil", 2);
  ada.join("Ada", 1);
  for (const char* table : {"accounts", "records"}) {
    backDoor.execute(std::string("UPDATE ") + table + " SET name = $1 WHERE name = 'evil'", {posing});
  }

  const Json best = ada.best(30);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].at("name"), "Ada");
  EXPECT_EQ(evil.find(evil.objectId), Json::array());
  EXPECT_EQ(evil.logIn(posing).status, 401);
}

TEST_F(ServiceTest, LeavesTablesOfAnotherVersionAlone) {
  ada.health();
  backDoor.execute("UPDATE schema_version SET version = 2");

  backend::Service older(database, {});
  EXPECT_EQ(Caller(std::make_unique<Direct>(older)).signUp("Ada").status, 503);
}

}  // namespace
}  // namespace quill::test
