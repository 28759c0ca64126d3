/*
 * Drives the game's backend client from outside and checks what its callbacks report, with the
 * service built in, behind a running test server, or replaced by a scripted transport. Tests queue
 * requests whose callback `note` appends each outcome to `errors`, let the client finish and
 * dispatch, then compare the list in order; std::nullopt stands for success. Tests of the built-in
 * service keep its file in userFolder, so an account can outlive the client that made it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "backend/caller.h"
#include "backend/connection.h"
#include "host/backend/built_in_transport.h"
#include "host/backend/http_transport.h"
#include "host/backend/make_backend.h"
#include "host/backend/service_client.h"
#include "platform/log.h"
#include "support/backend_server.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// Answers from a function, so that a test can script replies, record what is sent, or hold a
// request until giveUp returns true.
class FakeTransport : public Transport {
 public:
  using Send = std::function<std::optional<backend::Response>(const backend::Request&, const GiveUp&)>;

  explicit FakeTransport(Send send) : send_(std::move(send)) {}
  bool reachable() const override { return true; }
  std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) override {
    return send_(request, giveUp);
  }

 private:
  Send send_;
};

class ClientTest : public ::testing::Test {
 protected:
  std::unique_ptr<BackendClient> builtIn() const {
    // Without a backendUrl the service is the built-in one.
    return makeBackend({}, userFolder, backend::kCheapestPasswordCost);
  }

  TempFolder folder;
  // Two levels are missing and must be created. The quotes, space, percent sign, question mark,
  // hash and accented letter would each upset a path pasted unescaped into a URL or a quoted
  // string. `folder` must be declared first, as this initialiser reads it.
  std::filesystem::path userFolder = folder.path() / "not there yet" / "a=\"b\" 100%?#é";
  std::vector<BackendError> errors;
  BackendClient::Done note = [this](const BackendError& error) { errors.push_back(error); };
};

TEST_F(ClientTest, TheBuiltInBackendKeepsItsAccountsInTheUsersFolder) {
  auto client = builtIn();
  client->signUp("Ada", kPassword, note);
  // The byte 0xff never occurs in UTF-8, so this sign-up must be refused without spoiling its
  // neighbours.
  client->signUp("Bo\xff", kPassword, note);
  settle(*client);
  // The new client is made before the assignment destroys the old one, so for a moment both use
  // the same folder.
  client = builtIn();
  client->logIn("Ada", kPassword, note);
  settle(*client);

  EXPECT_THAT(errors, ElementsAre(std::nullopt, "The body must be a JSON object in UTF-8.", std::nullopt));
  EXPECT_TRUE(exists(userFolder / kBackendFileName));
}

TEST_F(ClientTest, ADamagedFileIsSetAsideSoThatThePlayerCanRegisterAgain) {
  const std::filesystem::path file = userFolder / kBackendFileName;
  // The first damage replaces the whole content; the second keeps the start and cuts off the rest.
  // The second works on the file that the first round's sign-up made anew.
  const std::function<void()> damages[] = {
      [&] { std::ofstream(file) << std::string(8192, 'x'); },
      [&] { resize_file(file, file_size(file) / 2); },
  };
  auto client = builtIn();
  client->signUp("Ada", kPassword, nullptr);
  settle(*client);

  for (const auto& damage : damages) {
    // The client ends first, so that it does not hold the file while it is damaged.
    client.reset();
    damage();
    errors.clear();
    client = builtIn();
    client->logIn("Ada", kPassword, note);
    client->logIn("Ada", kPassword, note);
    client->signUp("Ada", kPassword, note);
    settle(*client);

    // The first login meets the damaged file. The second finds a fresh store that does not know
    // Ada, so her name is free for the sign-up.
    EXPECT_THAT(errors, ElementsAre(kConnectFailure, kWrongNameOrPassword, std::nullopt));
    // True only if there was a file to remove, so this checks that the old one was kept, and
    // clears the name for the next round.
    EXPECT_TRUE(std::filesystem::remove(file.string() + ".damaged"));
  }
}

TEST_F(ClientTest, WhatIsNoFileIsLeftAloneAndIsAConnectFailure) {
  const std::filesystem::path file = userFolder / kBackendFileName;
  create_directories(userFolder);
  // Opening a FIFO to read waits for a writer, and /dev/zero has no end, so a client that simply
  // opened or read either could hang.
  const std::function<void()> impostors[] = {
      [&] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); },
      [&] { create_symlink("/dev/zero", file); },
  };
  for (const auto& impostor : impostors) {
    impostor();
    errors.clear();
    auto client = builtIn();
    client->logIn("Ada", kPassword, note);
    // settle has no time limit and would hang with the client; here the test goes on after ten
    // seconds and fails below.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client->busy() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    client->dispatch();
    EXPECT_THAT(errors, ElementsAre(kConnectFailure));
    // Lets a reader that waits for a writer go on, so that the client can end.
    close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
    client.reset();
    EXPECT_FALSE(is_regular_file(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    // Removes a link itself, not its target.
    std::filesystem::remove(file);
  }
}

TEST_F(ClientTest, CallbacksRunOnlyFromDispatchAndOneThatThrowsLosesNoOther) {
  const auto client = builtIn();
  client->signUp("Ada", kPassword, [](const BackendError&) { throw std::runtime_error("a faulty screen"); });
  client->logIn("Ada", kPassword, [&](const BackendError& error) {
    note(error);
    client->signUp("Ada", kPassword, note);
  });
  while (client->busy()) std::this_thread::yield();

  // The exception leaves dispatch before the login's callback has run, and that callback must wait
  // for the next call.
  EXPECT_THROW(client->dispatch(), std::runtime_error);
  EXPECT_TRUE(errors.empty());
  client->dispatch();
  EXPECT_EQ(errors.size(), 1u) << "a request made by a callback ends in a later frame";
  settle(*client);
  // Ada was registered although the callback of her sign-up threw, so the second sign-up finds the
  // name taken.
  EXPECT_THAT(errors, ElementsAre(std::nullopt, kNameTaken));
}

TEST_F(ClientTest, AnAnswerThatMakesNoSenseIsAConnectFailure) {
  const backend::Response answers[] = {
      {503, R"({"error":"Authentication error with ID/PASS incorrect."})"},
      {401, "<html>Log in to the hotel's network</html>"},
      {200, "<html>Welcome</html>"},
      {302, ""},
      {200, R"({"token":1,"objectId":1,"count":"1","results":[{"objectId":"a"},7]})"},
      // Well-formed, but outside what the service may say.
      {201, R"({"token":"","objectId":"","count":-5,"results":[{"objectId":"a","level":-1}]})"},
      {200, R"({"token":"a\r\nX-Evil: 1","objectId":"a/b","count":1099511627776,)"
            R"("results":[{"objectId":"a","highScore":1099511627776}]})"},
      {200, R"({"token":")" + std::string(500'000, 'a') + R"(","objectId":")" + std::string(200, 'a') +
                R"(","count":2147483648,"results":[{"objectId":"a","name":")" + std::string(200, 'n') +
                R"("}]})"},
      {200, R"({"results":[{"objectId":"a","date":"a\nb"}]})"},
      {200, R"({"results":[{"objectId":"a","name":"\u202eevil\u202c"}]})"},
      {200, R"({"results":[{"objectId":"a"},{"objectId":"b"}]})"},
      {200, R"({"results":[{"objectId":""}]})"},
  };
  for (const backend::Response& answer : answers) {
    ServiceClient client(std::make_unique<FakeTransport>([&](const auto&, const auto&) { return answer; }));
    // Generic in the result, so that it serves the calls that give an id, records or a count.
    const auto noteError = [this](const BackendError& error, const auto& /*result*/) { note(error); };
    errors.clear();
    client.logIn("Ada", kPassword, note);
    client.create("GameSystem", {}, noteError);
    client.update("GameSystem", "id", {}, note);
    client.findById("GameSystem", "id", noteError);
    client.findHighest("GameSystem", "highScore", 1, noteError);
    client.countAbove("GameSystem", "highScore", 0, noteError);
    settle(client);
    // Six entries, one for each call, so a callback that is lost or runs twice fails too. The
    // message is cut short because one body holds a token of 500,000 characters.
    EXPECT_EQ(errors, std::vector<BackendError>(6, std::string(kConnectFailure)))
        << answer.body.substr(0, 200);
  }
}

TEST_F(ClientTest, ARequestRefusedForItsTokenLogsInAgainOnceAndIsRetriedOnce) {
  constexpr const char* kRefusal = "The token is missing, unknown or expired.";
  std::vector<std::string> sent;
  ServiceClient client(std::make_unique<FakeTransport>([&](const backend::Request& request, const auto&) {
    sent.push_back(request.method + ' ' + request.token);
    if (request.path == backend::kLogInPath) {
      // The token is numbered by the requests sent so far, this one included: the login that comes
      // second gives t2, the one that comes fourth t4.
      return backend::Response{200, R"({"token":"t)" + std::to_string(sent.size()) + R"("})"};
    }
    return backend::failure(backend::kUnauthorised, kRefusal);
  }));
  // Without a login there is nobody to log in again.
  client.update("GameSystem", "id", {{"level", 2}}, note);
  client.logIn("Ada", kPassword, note);
  client.update("GameSystem", "id", {{"level", 2}}, note);
  settle(client);

  // The update after the login is refused with t2, brings about a login that still carries t2, and
  // is refused again with t4. Only then does it report the refusal; the repeated login reports
  // nothing of its own.
  EXPECT_THAT(sent, ElementsAre("PATCH ", "POST ", "PATCH t2", "POST t2", "PATCH t4"));
  EXPECT_THAT(errors, ElementsAre(kRefusal, std::nullopt, kRefusal));
}

TEST_F(ClientTest, AHostedGameKeepsWritingWhenTheServerHasForgottenItsLogin) {
  const std::filesystem::path file = folder.path() / "server.sqlite";
  BackendServer server("sqlite:" + file.string());
  const auto client = makeBackend({.backendUrl = server.url()}, userFolder);
  std::string objectId;
  client->signUp("Ada", kPassword, note);
  client->create("GameSystem", fieldsOf("Ada"), [&](const BackendError& error, const std::string& id) {
    note(error);
    objectId = id;
  });
  // The update below needs objectId, which is set only when the callback of create has run.
  settle(*client);
  // Empties the table through a second connection to the file while the server runs, so the client
  // still holds a token that the server no longer knows.
  backend::Connection(backend::DatabaseUrl::sqlite(file)).execute("DELETE FROM tokens");

  client->update("GameSystem", objectId, {{"highScore", 700}}, note);
  settle(*client);
  EXPECT_THAT(errors, ElementsAre(std::nullopt, std::nullopt, std::nullopt));
  // Another player reads the score, so the 700 must come from the server. The record was created
  // with 0.
  Caller reader(server.url());
  reader.join("Bo");
  EXPECT_EQ(reader.find(objectId).at(0).at("highScore"), 700);
}

TEST_F(ClientTest, QuittingSendsTheWaitingUpdatesAndNothingElse) {
  std::vector<std::string> sent;
  std::promise<void> underWay;
  {
    ServiceClient client(
        std::make_unique<FakeTransport>([&](const backend::Request& request, const auto& giveUp) {
          sent.push_back(request.method);
          // A promise can be set only once, and the update comes through here too.
          if (sent.size() == 1) underWay.set_value();
          while (request.method == "GET" && !giveUp()) std::this_thread::yield();
          return std::nullopt;
        }),
        1h);
    client.findById("GameSystem", "id", nullptr);
    client.signUp("Ada", kPassword, note);
    client.update("GameSystem", "id", {{"highScore", 1}}, note);
    // The GET must be under way before the client is destroyed, or it would be one more waiting
    // request.
    underWay.get_future().wait();
  }
  // Read after the block has destroyed the client. The sign-up was never sent, and no callback ran
  // without a dispatch.
  EXPECT_THAT(sent, ElementsAre("GET", "PATCH"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(ClientTest, AServerThatIsGoneOrSilentIsAConnectFailureUntilItIsBack) {
  BackendServer server("", {"--app-key", "key"});
  // A slash at the end of the address must do no harm.
  const auto client = makeBackend({.backendUrl = server.url() + "/", .applicationKey = "key"}, userFolder);
  client->signUp("Ada", kPassword, note);
  settle(*client);
  server.stop();
  client->logIn("Ada", kPassword, note);
  settle(*client);
  server.start();
  client->logIn("Ada", kPassword, note);
  settle(*client);
  EXPECT_THAT(errors, ElementsAre(std::nullopt, kConnectFailure, std::nullopt));
  // A hosted game makes no folder for accounts of its own.
  EXPECT_FALSE(exists(userFolder));

  server.freeze();
  errors.clear();
  // The second login shows that a request that timed out does not hold up the next.
  ServiceClient impatient(std::make_unique<HttpTransport>(server.url(), "key"), 100ms);
  impatient.logIn("Ada", kPassword, note);
  impatient.logIn("Ada", kPassword, note);
  settle(impatient);
  EXPECT_THAT(errors, ElementsAre(kConnectFailure, kConnectFailure));

  // Its destructor would hang the test if quitting waited for the answer.
  ServiceClient patient(std::make_unique<HttpTransport>(server.url(), "key"), 1h);
  // An update, because quitting still sends those, so it could keep the destructor waiting.
  patient.update("GameSystem", "id", {{"highScore", 1}}, note);
}

TEST_F(ClientTest, PlainHttpIsAcceptedOnlyOnLoopback) {
  for (const char* url :
       {"https://example.org/quill", "http://localhost:8080", "http://127.0.0.2", "http://[::1]:80"}) {
    EXPECT_NO_THROW(makeBackend({.backendUrl = url}, userFolder)) << url;
  }
  // The second only begins like a loopback address, and in the third localhost is a user name
  // before the real host. An address in a private network is not loopback either.
  for (const char* url :
       {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
        "http://192.168.0.1", "ftp://localhost", "example.org"}) {
    EXPECT_THROW(makeBackend({.backendUrl = url}, userFolder), FatalError) << url;
  }
}

}  // namespace
}  // namespace quill::test
