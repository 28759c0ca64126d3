#include <sys/resource.h>

#include <atomic>
#include <deque>
#include <thread>

#include "backend/caller.h"
#include "backend/service.h"
#include "support/backend_server.h"
#include "support/postgres_server.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// Raises the player's score by a band at a time, and calls `interrupt` in the thick of it. Returns the last
/// score that was acknowledged.
int writeUntil(Caller& player, const std::function<void()>& interrupt) {
  constexpr int kStep = 1024;
  std::atomic<int> acknowledged = 0;
  std::atomic<bool> refused = false;
  std::jthread writer([&] {
    while (player.setScore(acknowledged + kStep) == 204) acknowledged += kStep;
    refused = true;
  });
  while (acknowledged < 20 * kStep && !refused) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(refused);
  interrupt();
  writer.join();
  return acknowledged;
}

/// Returns the stored score.
int expectWholeWrite(Caller& player, int acknowledged) {
  const int stored = player.find(player.objectId).at(0).at("highScore");
  EXPECT_GE(stored, acknowledged);
  EXPECT_EQ(player.countAbove(stored - 1), 1);
  EXPECT_EQ(player.countAbove(stored), 0);
  return stored;
}

TEST(Server, AnAcknowledgedWriteSurvivesAKill) {
  BackendServer server;
  Caller ada(server.url());
  ada.join("Ada");

  const int acknowledged = writeUntil(ada, [&] { server.kill(); });
  server.start();
  expectWholeWrite(ada, acknowledged);
}

TEST(Server, AnswersEveryWriteItMakesBeforeItStops) {
  BackendServer server;
  Caller ada(server.url());
  ada.join("Ada");

  const int acknowledged = writeUntil(ada, [&] { server.stop(); });
  server.start();
  EXPECT_EQ(expectWholeWrite(ada, acknowledged), acknowledged);
}

TEST(Server, RidesOutAnOutageOfPostgres) {
  PostgresServer postgres;
  inParallel(4, [&](int) {
    backend::Service racingToCreateTheTables{backend::DatabaseUrl(postgres.url()), {}};
    EXPECT_EQ(racingToCreateTheTables.handle({"GET", "/health"}).status, 200);
  });
  BackendServer busy(postgres.url() + "&password=hunter2"), idle(postgres.url());
  Caller ada(busy.url());
  ada.join("Ada");

  const int acknowledged = writeUntil(ada, [&] { postgres.stop(); });
  EXPECT_EQ(ada.health(), 503);
  EXPECT_EQ(ada.logIn("Ada").status, 503);
  EXPECT_EQ(ada.setScore(1), 503);
  BackendServer late(postgres.url());
  EXPECT_EQ(Caller(late.url()).health(), 503);

  postgres.start();
  expectWholeWrite(ada, acknowledged);
  EXPECT_EQ(Caller(late.url()).logIn("Ada").status, 200);
  EXPECT_EQ(Caller(idle.url()).logIn("Ada").status, 200) << "a connection that died unused fails no request";
  EXPECT_THAT(busy.log(), HasSubstr("[error]"));
  for (const std::string& secret : {ada.token, std::string(kPassword), std::string("hunter2")}) {
    EXPECT_THAT(busy.log(), Not(HasSubstr(secret)));
  }
}

TEST(Server, AFrozenPostgresCostsEachRequestItsDeadlineAndNoMore) {
  PostgresServer postgres;
  BackendServer server(postgres.url());
  Caller ada(server.url());
  ada.join("Ada");  // Leaves open connections in the pool, which the freeze catches.

  postgres.freeze();
  const auto frozenAt = std::chrono::steady_clock::now();
  inParallel(3, [&](int) {
    Caller again(server.url());
    again.token = ada.token;
    again.objectId = ada.objectId;
    EXPECT_EQ(again.setScore(1), 503);
  });
  EXPECT_EQ(ada.health(), 503);
  EXPECT_LT(std::chrono::steady_clock::now() - frozenAt, 15s);

  postgres.thaw();
  EXPECT_EQ(ada.setScore(2), 204);
  EXPECT_EQ(ada.find(ada.objectId).at(0).at("highScore"), 2);
}

TEST(Server, StalledClientsStarveNobody) {
  BackendServer server("", {"--workers", "1", "--timeout", "3600"});
  std::deque<RawConnection> stalled;
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(stalled.emplace_back(server.port())
                    .send("POST /v1/users HTTP/1.1\r\nHost: a\r\nContent-Length: 9\r\n\r\n{"));
  }
  EXPECT_EQ(Caller(server.url()).signUp("Ada").status, 201);
  server.stop();
}

TEST(Server, HandsBackTheMemoryOfABurstOfConnections) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' allocators keep freed memory by design";
#endif
  constexpr int kBurst = 4000;
  constexpr std::size_t kMebibyte = 1 << 20;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, kBurst + 100);
  setrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < kBurst + 100) GTEST_SKIP() << "this test may not open enough files";

  BackendServer server;
  const std::size_t before = server.residentBytes();
  {
    std::deque<RawConnection> burst;
    for (int i = 0; i < kBurst; ++i) ASSERT_TRUE(burst.emplace_back(server.port()).connected());
    for (RawConnection& connection : burst)
      connection.send("GET /health HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    for (RawConnection& connection : burst) EXPECT_THAT(connection.readToEnd(), StartsWith("HTTP/1.1 200"));
  }
  // No race: the limit only keeps a server that never hands it back from hanging the test.
  const auto patience = std::chrono::steady_clock::now() + 10s;
  while (server.residentBytes() > before + 16 * kMebibyte && std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_LE(server.residentBytes(), before + 16 * kMebibyte)
      << "from " << before / kMebibyte << " MiB to " << server.residentBytes() / kMebibyte << " MiB";
}

TEST(Server, HangsUpOnIdleAndDrippingClients) {
  BackendServer server("", {"--timeout", "1"});
  RawConnection silent(server.port()), keptAlive(server.port()), dripping(server.port());
  keptAlive.send("GET /health HTTP/1.1\r\nHost: a\r\n\r\n");

  dripping.send("GET /health HTTP/1.1\r\nX-Slow: ");
  int drips = 0;
  for (; drips < 300 && dripping.send("z"); ++drips) std::this_thread::sleep_for(100ms);
  EXPECT_LT(drips, 300);
  EXPECT_EQ(silent.readToEnd(), "");
  EXPECT_THAT(keptAlive.readToEnd(), StartsWith("HTTP/1.1 200"));
}

TEST(Server, RefusesOversizedBodiesAndWrongKeys) {
  BackendServer server("", {"--app-key", "key"});
  const auto answerTo = [&](const std::string& rest) {
    RawConnection connection(server.port());
    connection.send("POST /v1/users HTTP/1.1\r\nHost: a\r\nConnection: close\r\nX-Application-Key: key\r\n" +
                    rest);
    return connection.readToEnd();
  };
  std::string largest = R"({"userName":"Ada","password":"p"})";
  largest.resize(4096, ' ');
  const std::string chunks = "Transfer-Encoding: chunked\r\n\r\n1000\r\n" + largest + "\r\n";

  EXPECT_THAT(answerTo("Content-Length: 9000000000\r\n\r\n"), StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(answerTo(chunks + "2\r\n  \r\n2\r\n  \r\n0\r\n\r\n"), StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(answerTo(chunks + "0\r\n\r\n"), StartsWith("HTTP/1.1 201"));

  EXPECT_EQ(Caller(server.url(), "kez").logIn("Ada", "p").status, 403);
  EXPECT_EQ(Caller(server.url()).logIn("Ada", "p").status, 403);
  EXPECT_EQ(Caller(server.url()).health(), 200);
}

// A proxy in front that read the body's length otherwise would take the rest for a request of its own.
TEST(Server, RefusesARequestWhoseLengthIsInDoubt) {
  BackendServer server;
  const std::string smuggled = "GET /health HTTP/1.1\r\nHost: a\r\n\r\n";
  const std::string length = "Content-Length: " + std::to_string(smuggled.size()) + "\r\n";
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  const std::string chunks = "\r\n0\r\n\r\n" + smuggled;
  // All after the Host header.
  const std::string requests[] = {
      "Content-Length: 0\r\n" + length + "\r\n" + smuggled,
      length + "Content-Length: 0\r\n\r\n" + smuggled,
      length + chunked + chunks,
      chunked + length + chunks,
  };
  for (const std::string& request : requests) {
    RawConnection connection(server.port());
    connection.send("POST /v1/users HTTP/1.1\r\nHost: a\r\n");
    connection.send(request);
    const std::string answer = connection.readToEnd();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 400")) << request;
    EXPECT_THAT(answer, Not(HasSubstr("HTTP/1.1 200"))) << request;
  }

  RawConnection same(server.port());
  same.send(
      "GET /health HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: 0\r\nContent-Length: "
      "0\r\n\r\n");
  EXPECT_THAT(same.readToEnd(), StartsWith("HTTP/1.1 200")) << "the same length twice is one length";
}

TEST(Server, SaysWhyItCannotStart) {
  const TempFolder folder;
  const BackendServer other;
  const std::string good = "sqlite:" + (folder.path() / "good.sqlite").string();
  const struct {
    std::vector<std::string> arguments;
    bool succeeds;
    const char* says;
  } runs[] = {
      {{"--help"}, true, "QUILLGEMS_DATABASE"},
      {{}, false, "--database is required"},
      {{"--database", "other://ada:hunter2@host"}, false, "sqlite:PATH or postgresql://"},
      {{"--database", "postgresql://ada:hunter2@[host"}, false, "malformed"},
      {{"--database", good + "/no/such/folder"}, false, "Cannot use"},
      {{"--database", good, "--listen", "127.0.0.1:70000"}, false, "HOST:PORT"},
      {{"--database", good, "--listen", "127.0.0.1:" + std::to_string(other.port())},
       false,
       "already in use"},
  };
  for (auto [arguments, succeeds, says] : runs) {
    arguments.insert(arguments.begin(), BackendServer::program());
    std::filesystem::remove(folder.path() / "log");
    Daemon server({.arguments = arguments, .log = folder.path() / "log"});
    EXPECT_EQ(server.wait() == 0, succeeds) << says;
    EXPECT_THAT(server.log(), HasSubstr(says));
    EXPECT_THAT(server.log(), Not(HasSubstr("hunter2")));
  }
}

}  // namespace
}  // namespace quill::test
