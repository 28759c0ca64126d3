/*
 * Turns the game's calls into requests for the service and its JSON answers into results. Each
 * call goes through `enqueue` with two functions: one reads the body of a successful answer on the
 * queue's thread, the other passes the result to the caller from the queue's `dispatch`. In
 * between, `exchange` sends the request, logs in again once if the token is refused, and turns
 * whatever goes wrong into an error. `token_` and `account_` are used only by work on the queue's
 * thread, one job at a time, and so need no lock.
 */
#include "host/backend/service_client.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "backend/wire.h"
#include "platform/log.h"

namespace quill {
namespace {

using Json = nlohmann::json;

/// Empty, which the service refuses, when a text is not UTF-8: better than storing a guess.
std::string bodyOf(const BackendFields& fields) {
  // Made an object at once, so that no fields give `{}` and not `null`.
  Json object = Json::object();
  for (const auto& field : fields) {
    std::visit([&](const auto& value) { object[field.first] = value; }, field.second);
  }
  // The library checks the encoding only when it writes the text out, so this is where a bad one
  // shows.
  try {
    return object.dump();
  } catch (const Json::type_error&) {
    return {};
  }
}

/// The text of `json[key]`, which must be a token or an id.
std::string keyOf(const Json& json, const char* key) {
  std::string text = json.at(key).get<std::string>();
  if (!backend::isWireKey(text)) throw std::runtime_error("not a token or an id");
  return text;
}

std::int32_t countOf(const Json& json) {
  const Json& count = json.at("count");
  // Negative numbers and fractions are not unsigned and fail the first test. The range is checked
  // before narrowing: 2147483647 passes, 2147483648 does not.
  if (!count.is_number_unsigned() || count.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
    throw std::runtime_error("not a count");
  }
  return count.get<std::int32_t>();
}

/// Holds a result to the rules that the service holds a record to.
void requireRecordFields(Json json) {
  // Erased from a copy, which is why `json` is taken by value: `objectOf` goes on to read the
  // original.
  json.erase("objectId");
  const backend::RecordFields fields = backend::readSomeFields(json.dump());
  if (fields.name && !backend::isAcceptableName(*fields.name)) throw std::runtime_error("not a name");
}

BackendObject objectOf(const Json& json) {
  BackendObject object{keyOf(json, "objectId")};
  requireRecordFields(json);
  // Integers and strings are kept, and values of other kinds are passed over. The id is left out
  // because the object already holds it.
  for (const auto& field : json.items()) {
    if (field.value().is_number_integer()) {
      object.fields[field.key()] = field.value().get<std::int32_t>();
    } else if (field.value().is_string() && field.key() != "objectId") {
      object.fields[field.key()] = field.value().get<std::string>();
    }
  }
  return object;
}

std::string pathOf(const std::string& className) { return backend::kObjectsPath + className; }

std::string credentialsBody(const std::string& userName, const std::string& password) {
  return bodyOf({{"userName", userName}, {"password", password}});
}

}  // namespace

/// Each kind of request fills in its own member.
struct ServiceClient::Answer {
  // Keeps its default value when the request succeeded.
  BackendError error;
  std::string objectId;
  std::vector<BackendObject> objects;
  int count = 0;
};

ServiceClient::ServiceClient(std::unique_ptr<Transport> transport, std::chrono::milliseconds timeout)
    : transport_(std::move(transport)), queue_(timeout) {}

void ServiceClient::signUp(const std::string& userName, const std::string& password, Done done) {
  authenticate(backend::kSignUpPath, userName, password, std::move(done));
}

void ServiceClient::logIn(const std::string& userName, const std::string& password, Done done) {
  authenticate(backend::kLogInPath, userName, password, std::move(done));
}

void ServiceClient::authenticate(const char* path, const std::string& userName, const std::string& password,
                                 Done done) {
  enqueue(
      {.method = "POST", .path = path, .body = credentialsBody(userName, password)},
      [this, account = Account{userName, password}](const std::string& body, Answer& /*answer*/) {
        // A malformed token throws here, before `account_` changes, so the account kept for
        // logging in again is one that the service has accepted.
        token_ = keyOf(Json::parse(body), "token");
        account_ = account;
      },
      [done = std::move(done)](const Answer& answer) {
        // Every callback may be empty, for a caller who does not care about the outcome.
        if (done) done(answer.error);
      });
}

void ServiceClient::create(const std::string& className, const BackendFields& fields, Created done) {
  enqueue(
      {.method = "POST", .path = pathOf(className), .body = bodyOf(fields)},
      [](const std::string& body, Answer& answer) { answer.objectId = keyOf(Json::parse(body), "objectId"); },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.objectId);
      });
}

void ServiceClient::update(const std::string& className, const std::string& objectId,
                           const BackendFields& fields, Done done) {
  enqueue(
      {.method = "PATCH", .path = pathOf(className) + '/' + objectId, .body = bodyOf(fields)},
      [](const std::string& body, Answer& /*answer*/) {
        // The exception makes `exchange` report a failure, although the status was a success.
        if (!body.empty()) throw std::runtime_error("an update is answered without a body");
      },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error);
      });
}

void ServiceClient::findById(const std::string& className, const std::string& objectId, Found done) {
  // An answer without results is no error: the caller gets an empty list.
  find(className, {{"objectId", objectId}}, 1, std::move(done));
}

void ServiceClient::findHighest(const std::string& className, const std::string& field, int limit,
                                Found done) {
  // The minus sign asks for the highest first: `score` with a limit of 10 gives `order=-score` and
  // `limit=10`. The limit is also the most results accepted.
  find(className, {{"order", '-' + field}, {"limit", std::to_string(limit)}}, limit, std::move(done));
}

void ServiceClient::find(const std::string& className, std::map<std::string, std::string> query, int most,
                         Found done) {
  enqueue(
      {.method = "GET", .path = pathOf(className), .query = std::move(query)},
      [most](const std::string& body, Answer& answer) {
        const Json json = Json::parse(body);
        const auto& results = json.at("results").get_ref<const Json::array_t&>();
        // Compares signed with unsigned by value; a plain `>` would turn a negative `most` into a
        // huge number.
        if (std::cmp_greater(results.size(), most)) throw std::runtime_error("too many results");
        // One bad record throws and fails the whole answer, so the caller never gets part of a
        // list.
        for (const Json& result : results) answer.objects.push_back(objectOf(result));
      },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.objects);
      });
}

void ServiceClient::countAbove(const std::string& className, const std::string& field, int value,
                               Counted done) {
  // The name of the query is built from the field: `score` and 500 ask for `scoreAbove=500`.
  enqueue(
      {.method = "GET",
       .path = pathOf(className) + "/count",
       .query = {{field + "Above", std::to_string(value)}}},
      [](const std::string& body, Answer& answer) { answer.count = countOf(Json::parse(body)); },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.count);
      });
}

void ServiceClient::enqueue(backend::Request request, Read read, std::function<void(const Answer&)> done) {
  // Shared by the work, which fills it on the queue's thread, and the ending, which reads it
  // later. The queue hands the job over under its mutex, so the two never touch it at once.
  const auto answer = std::make_shared<Answer>();
  // A new high score is sent only once, whereas nobody is left to look at what a query finds.
  const bool finishOnQuit = request.method == "PATCH";
  queue_.add({.work = [this, request = std::move(request), read = std::move(read), answer](
                          const Transport::GiveUp& giveUp) { *answer = exchange(request, read, giveUp); },
              .ending = [done = std::move(done), answer] { done(*answer); },
              .finishOnQuit = finishOnQuit});
}

// Comes down to three outcomes: a 2xx answer is read, a 4xx one gives the server's own error text,
// and all else, such as no response, a 5xx status or an unreadable body, becomes
// `kConnectFailure`. The request is a copy because `send` writes the token into it.
ServiceClient::Answer ServiceClient::exchange(backend::Request request, const Read& read,
                                              const Transport::GiveUp& giveUp) {
  try {
    auto response = send(request, giveUp);
    // Tried once only: if the repeated request is refused too, that refusal goes on to the caller
    // as a 4xx error.
    if (response && response->status == backend::kUnauthorised && logInAgain(request, giveUp)) {
      response = send(request, giveUp);
    }
    if (response && response->status / 100 == 2) {
      // Filled locally, so that an exception halfway through `read` discards what was read so far.
      Answer answer;
      read(response->body, answer);
      return answer;
    }
    if (response && response->status / 100 == 4) {
      return {.error = Json::parse(response->body).at("error").get<std::string>()};
    }
  } catch (const std::exception&) {
    // A proxy's error page, say. The exception's text may quote a token, so it is not logged.
    logError("The backend's answer to " + request.method + ' ' + request.path + " makes no sense.");
  }
  return {.error = std::string(kConnectFailure)};
}

std::optional<backend::Response> ServiceClient::send(backend::Request& request,
                                                     const Transport::GiveUp& giveUp) {
  // Set at each sending and not when the request is queued, so a request made before a log-in
  // finished, or repeated after a new one, carries the current token.
  request.token = token_;
  // The queue also runs jobs whose time is already up, and the built-in transport ignores
  // `giveUp`, so it is asked here first.
  return giveUp() ? std::nullopt : transport_->send(request, giveUp);
}

// A token lasts 30 days, and a server may lose its tokens; the account's name and password are still good.
bool ServiceClient::logInAgain(const backend::Request& refused, const Transport::GiveUp& giveUp) {
  // A refused log-in or sign-up is left alone, so that the player hears of a wrong password.
  // Without an earlier success there is no account to use.
  if (!account_ || !refused.path.starts_with(backend::kObjectsPath)) return false;
  backend::Request logIn{.method = "POST",
                         .path = backend::kLogInPath,
                         .body = credentialsBody(account_->userName, account_->password)};
  // Goes through `send` and not `exchange`, so a refused log-in cannot start another.
  const auto response = send(logIn, giveUp);
  if (!response || response->status != backend::kOk) return false;
  token_ = keyOf(Json::parse(response->body), "token");
  return true;
}

}  // namespace quill
