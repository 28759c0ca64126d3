// What the service promises however it is run.

#include <algorithm>
#include <atomic>
#include <climits>
#include <deque>
#include <random>

#include "backend/caller.h"
#include "host/backend/built_in_transport.h"
#include "host/backend/http_transport.h"
#include "host/backend/service_client.h"
#include "support/backend_server.h"
#include "support/format_characters.h"
#include "support/postgres_server.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

enum class Hosting { kBuiltIn, kServerOnSqlite, kTwoServersOnPostgres };

/// Sends each request to the next server, as a load balancer would.
class RoundRobin : public Transport {
 public:
  RoundRobin(const std::deque<BackendServer>& servers, std::size_t first) : next_(first) {
    for (const BackendServer& server : servers) transports_.emplace_back(server.url(), "");
  }

  bool reachable() const override { return transports_.front().reachable(); }
  std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) override {
    return transports_[next_++ % transports_.size()].send(request, giveUp);
  }

 private:
  std::deque<HttpTransport> transports_;
  std::size_t next_;
};

class Contract : public ::testing::TestWithParam<Hosting> {
 protected:
  Contract() {
    if (GetParam() == Hosting::kServerOnSqlite) servers_.emplace_back();
    if (GetParam() == Hosting::kTwoServersOnPostgres) {
      postgres_.emplace();
      servers_.emplace_back(postgres_->url());
      servers_.emplace_back(postgres_->url());
    }
  }

  std::unique_ptr<Transport> connect() {
    if (!servers_.empty()) return std::make_unique<RoundRobin>(servers_, connections_++);
    return std::make_unique<BuiltInTransport>(folder_.path() / "backend.sqlite",
                                              backend::kCheapestPasswordCost);
  }

  /// Checks the count on both sides of every score against the list itself.
  static void expectCountsMatchTheList(Caller& caller) {
    std::vector<int> scores;
    for (const Json& record : caller.best(100)) scores.push_back(record.at("highScore"));
    for (const int score : scores) {
      for (const int probe : {0, std::max(score - 1, 0), score}) {
        const auto above =
            std::count_if(scores.begin(), scores.end(), [&](int other) { return other > probe; });
        EXPECT_EQ(caller.countAbove(probe), above) << "above " << probe;
      }
    }
  }

 private:
  TempFolder folder_;
  std::optional<PostgresServer> postgres_;
  std::deque<BackendServer> servers_;
  std::atomic<std::size_t> connections_ = 0;
};

TEST_P(Contract, APlayerRegistersPlaysAndComesBack) {
  std::vector<BackendError> errors;
  const auto note = [&](const BackendError& error) { errors.push_back(error); };
  std::vector<std::string> ids;
  const auto noteId = [&](const BackendError& error, const std::string& id) {
    ids.push_back(error.value_or(id));
  };
  std::vector<std::vector<BackendObject>> found;
  const auto noteFound = [&](const BackendError& error, const std::vector<BackendObject>& objects) {
    EXPECT_EQ(error, std::nullopt);
    found.push_back(objects);
  };

  ServiceClient first(connect());
  EXPECT_TRUE(first.reachable());
  first.signUp("", kPassword, note);
  first.signUp("Ada", kPassword, note);
  first.signUp("Ada", "another", note);
  first.create("GameSystem", fieldsOf("Ada"), noteId);
  first.create("GameSystem", fieldsOf("Ada", 999), noteId);
  settle(first);
  EXPECT_THAT(errors, ElementsAre(kNameOrPasswordEmpty, std::nullopt, kNameTaken));
  ASSERT_THAT(ids, ElementsAre(::testing::_, ids.at(0)));

  Caller(connect()).join("Bo", 700);
  errors.clear();
  int above = -1;
  ServiceClient second(connect());
  second.logIn("Ada", "another", note);
  second.logIn("ada", kPassword, note);
  second.logIn("Ada", kPassword, note);
  second.findById("GameSystem", ids[0], noteFound);
  second.update("GameSystem", ids[0], {{"highScore", 812}, {"date", "2031/12/24"}}, nullptr);
  second.update("GameSystem", ids[0], {{"level", 7}, {"language", 11}, {"QuillCoin_free", INT_MAX}}, note);
  second.findHighest("GameSystem", "highScore", 30, noteFound);
  second.findById("GameSystem", "test", noteFound);
  second.countAbove("GameSystem", "highScore", 700, [&](const BackendError&, int count) { above = count; });
  settle(second);

  EXPECT_THAT(errors, ElementsAre(kWrongNameOrPassword, kWrongNameOrPassword, std::nullopt, std::nullopt));
  EXPECT_EQ(found.at(0).at(0).fields, fieldsOf("Ada")) << "the second creation changes nothing";
  ASSERT_EQ(found.at(1).size(), 2u);
  EXPECT_EQ(found[1][0].objectId, ids[0]);
  EXPECT_EQ(found[1][0].fields, (BackendFields{{"name", "Ada"},
                                               {"highScore", 812},
                                               {"iconNum", 2},
                                               {"level", 7},
                                               {"language", 11},
                                               {"QuillCoin_free", INT_MAX},
                                               {"date", "2031/12/24"}}));
  EXPECT_EQ(
      found[1][1].fields,
      (BackendFields{{"name", "Bo"}, {"highScore", 700}, {"iconNum", 2}, {"level", 3}, {"date", "2031/3/9"}}))
      << "another player's coins and language are private";
  EXPECT_TRUE(found.at(2).empty());
  EXPECT_EQ(above, 1);
}

TEST_P(Contract, EachRefusalHasItsStatusAndChangesNothing) {
  Caller ada(connect()), bo(connect()), newcomer(connect()), stranger(connect()), forger(connect());
  ada.join("Ada", 10);
  bo.join("Bo", 20);
  newcomer.signUp("Cy");
  forger.token = std::string(64, 'a');
  const Json before = Json::array({ada.best(100), bo.best(100), ada.countAbove(0)});

  const std::string own = kRecords + ('/' + ada.objectId);
  const std::string count = std::string(kRecords) + "/count";
  const auto credentials = [](const std::string& name, const std::string& password = kPassword) {
    return Json{{"userName", name}, {"password", password}}.dump();
  };
  const auto signUp = [](const std::string& body) { return backend::Request{"POST", "/v1/users", {}, body}; };
  const auto logIn = [](const std::string& body) { return backend::Request{"POST", "/v1/login", {}, body}; };
  const auto patch = [&](const std::string& body) { return backend::Request{"PATCH", own, {}, body}; };
  const auto top = [](const char* order, const char* limit) {
    return backend::Request{"GET", kRecords, {{"order", order}, {"limit", limit}}};
  };
  const struct {
    Caller& caller;
    backend::Request request;
    int status;
    std::string text;
  } refusals[] = {
      {stranger, signUp(credentials("Ada")), 409, "userName is duplication."},
      {stranger, signUp(credentials("Di", "")), 400, "userName or password is empty."},
      {stranger, signUp(credentials("ThirteenUnits")), 400, "12 UTF-16 units"},
      {stranger, signUp(credentials("💎💎💎💎💎💎x")), 400, "12 UTF-16 units"},
      {stranger, signUp(credentials("Di\n")), 400, "control"},
      {stranger, signUp(credentials("Di\u0085")), 400, "control"},
      {stranger, signUp("{\"userName\":\"Di\xff\",\"password\":\"p\"}"), 400, "UTF-8"},
      {stranger, signUp(R"({"userName":"\ud83d","password":"p"})"), 400, "UTF-8"},
      {stranger, signUp(R"({"userName":7,"password":"p"})"), 400, "userName must be a text"},
      {stranger, signUp(R"({"userName":"Di","password":"p","admin":1})"), 400, "admin is an unknown field"},
      {stranger, signUp(credentials("Di", std::string(4096, 'p'))), 413, "4096"},
      {stranger, logIn(credentials("Di")), 401, "Authentication error with ID/PASS incorrect."},
      {stranger, logIn(credentials(std::string("Ada\0x", 5))), 401, "ID/PASS"},
      {stranger, logIn(credentials("' OR 1=1 --")), 401, "ID/PASS"},
      {stranger, {"GET", "/v1/users"}, 405, "method"},
      {stranger, patch(R"({"level":9})"), 401, "token"},
      {forger, top("-highScore", "30"), 401, "token"},
      {newcomer, {"POST", kRecords, {}, recordOf("Ada").dump()}, 403, "account's name"},
      {newcomer, {"POST", kRecords, {}, R"({"name":"Cy","date":"2031/1/1"})"}, 400, "highScore is missing"},
      {bo, patch(R"({"highScore":0})"), 403, "another account"},
      {ada, {"PATCH", kRecords + ('/' + std::string(24, '0')), {}, "{}"}, 404, "no such record"},
      {ada, {"PATCH", std::string(kRecords) + "/\xff", {}, "{}"}, 404, "no such record"},
      {ada, patch(R"({"level":9,"name":"Ada"})"), 400, "name cannot be changed"},
      {ada, patch(R"({"level":9,"rank":1})"), 400, "rank is an unknown field"},
      {ada, patch(R"({"level":9,"highScore":-1})"), 400, "highScore must be an integer"},
      {ada, patch(R"({"highScore":2147483648})"), 400, "highScore must be an integer"},
      {ada, patch(R"({"highScore":812.9})"), 400, "highScore must be an integer"},
      {ada, patch(R"({"highScore":"1"})"), 400, "highScore must be an integer"},
      {ada, patch(R"({"date":null})"), 400, "date must be a text"},
      {ada, patch(R"({"date":"1\u0000"})"), 400, "control"},
      {ada, patch(R"({"level":9)"), 400, "JSON"},
      {ada, patch(std::string("{\"level\":9}\0x", 13)), 400, "JSON"},
      {ada, patch(std::string(2048, '[') + std::string(2048, ']')), 400, "JSON"},
      {ada, {"DELETE", own}, 405, "method"},
      {ada, top("-highScore", "0"), 400, "limit"},
      {ada, top("-highScore", "101"), 400, "limit"},
      {ada, top("-QuillCoin_free", "30"), 400, "query"},
      {ada, {"GET", count}, 400, "query"},
      {ada, {"GET", count, {{"highScoreAbove", "-1"}}}, 400, "integer"},
      {ada, {"GET", count, {{"highScoreAbove", "2147483648"}}}, 400, "integer"},
      {ada, {"GET", count, {{"highScoreAbove", "1; DROP TABLE records"}}}, 400, "integer"},
      {ada, {"GET", "/v1/objects/accounts"}, 404, "path"},
  };
  for (const auto& [caller, request, status, text] : refusals) {
    SCOPED_TRACE(request.method + ' ' + request.path + ' ' + request.body.substr(0, 80));
    const Reply reply = caller.send(request);
    ASSERT_EQ(reply.status, status);
    EXPECT_THAT(reply.body.value("error", ""), HasSubstr(text));
  }

  for (const char32_t character : kFormatCharacters) {
    for (const std::string& name : {utf8Of(character), "Di" + utf8Of(character) + "x"}) {
      SCOPED_TRACE(name);
      const Reply reply = stranger.send(signUp(credentials(name)));
      ASSERT_EQ(reply.status, 400);
      EXPECT_THAT(reply.body.value("error", ""), HasSubstr("format characters"));
    }
  }

  EXPECT_EQ(Json::array({ada.best(100), bo.best(100), ada.countAbove(0)}), before);
  EXPECT_EQ(ada.find(std::string("\xff'\0", 3)), Json::array());
  EXPECT_EQ(stranger.signUp("Di").status, 201);
  for (const std::string name : kNamesWithMarks) EXPECT_EQ(stranger.signUp(name).status, 201) << name;
}

TEST_P(Contract, TheRankingKeepsNamesAndOrdersTiesByAge) {
  // The scores lie on both sides of the edges of the bands that they are counted in.
  const std::vector<std::pair<std::string, int>> players = {
      {"'); DROP--", 1024}, {"\"\\ $1 :a %s", INT_MAX},         {"<b>&amp;</b>", 1023}, {"💎💎💎💎💎💎", 1024},
      {"جَوْهَرَة", 0},         {"十二文字の名前です十二字", 2048}, {" 007 ", 1025},        {"007", 1024}};
  std::vector<Caller> callers;
  for (const auto& [name, score] : players) {
    callers.emplace_back(connect()).join(name, score);
    EXPECT_EQ(callers.back().logIn(name).status, 200) << name;
  }
  const auto expectOrder = [&](const std::vector<int>& order) {
    const Json best = callers[0].best(static_cast<int>(order.size()));
    ASSERT_EQ(best.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(best[i].at("name"), players[order[i]].first);
    expectCountsMatchTheList(callers[0]);
  };

  expectOrder({1, 5, 6, 0, 3, 7, 2, 4});
  EXPECT_EQ(callers[4].setScore(1024), 204);
  EXPECT_EQ(callers[1].setScore(1024), 204);
  EXPECT_EQ(callers[6].setScore(2047), 204);
  expectOrder({5, 6, 0, 1, 3, 4});
}

TEST_P(Contract, RacesHaveOneWinnerAndKeepTheCountsRight) {
  constexpr int kRacers = 6;
  std::vector<Caller> racers;
  racers.reserve(kRacers);
  for (int i = 0; i < kRacers; ++i) racers.emplace_back(connect());
  ASSERT_EQ(racers[0].health(), 200);
  std::vector<int> statuses(kRacers);

  inParallel(kRacers, [&](int i) { statuses[i] = racers[i].signUp("Ada").status; });
  EXPECT_THAT(statuses, ::testing::UnorderedElementsAre(201, 409, 409, 409, 409, 409));

  for (Caller& racer : racers) ASSERT_EQ(racer.logIn("Ada").status, 200);
  inParallel(kRacers, [&](int i) {
    const Reply reply = racers[i].send({"POST", kRecords, {}, recordOf("Ada", 1).dump()});
    statuses[i] = reply.status;
    racers[i].objectId = reply.body.at("objectId");
  });
  EXPECT_THAT(statuses, ::testing::UnorderedElementsAre(201, 200, 200, 200, 200, 200));

  // Half fight over one record, and all move up and down between the same few bands.
  for (int i = 0; i < kRacers / 2; ++i) racers[i].join("Rival " + std::to_string(i));
  inParallel(kRacers, [&](int i) {
    std::minstd_rand random(i + 1);
    for (int write = 0; write < 25; ++write)
      EXPECT_EQ(racers[i].setScore(static_cast<int>(random() % 4096)), 204);
  });
  EXPECT_EQ(racers[0].best(100).size(), 1u + kRacers / 2);
  expectCountsMatchTheList(racers[0]);
}

std::string nameOf(const ::testing::TestParamInfo<Hosting>& info) {
  return std::array{"BuiltIn", "ServerOnSqlite", "TwoServersOnPostgres"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Backend, Contract,
                         ::testing::Values(Hosting::kBuiltIn, Hosting::kServerOnSqlite,
                                           Hosting::kTwoServersOnPostgres),
                         nameOf);

}  // namespace
}  // namespace quill::test
