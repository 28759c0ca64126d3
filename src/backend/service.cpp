/*
 * Turns requests into responses: handle calls route, which picks a handler by path, and turns
 * whatever is thrown on the way into an answer. The two account paths take a name and a password
 * and give out a token. The record paths first trade that token for an Account, whose id and name
 * decide what may be written and shown. A token reaches the client as it is, but store_ only as a
 * hash.
 */
#include "backend/service.h"

#include <algorithm>
#include <limits>

#include "backend/wire.h"

namespace quill::backend {
namespace {

constexpr int kMaxLimit = 100;

void requireMethod(const Request& request, const char* method) {
  if (request.method != method) throw Refusal(kMethodNotAllowed, "This path does not take that method.");
}

/// Whether the query has exactly these parameters.
bool asks(const Request& request, std::initializer_list<const char*> names) {
  // The equal sizes rule out extra parameters, provided the names differ: objectId=X&limit=5 has
  // two, so asking for objectId alone is false.
  return request.query.size() == names.size() &&
         std::all_of(names.begin(), names.end(),
                     [&](const char* name) { return request.query.contains(name); });
}

}  // namespace

Service::Service(DatabaseUrl database, ServiceOptions options)
    : options_(std::move(options)), store_(std::move(database)) {}

Response Service::handle(const Request& request) {
  try {
    return route(request);
  } catch (const Refusal& refusal) {
    return failure(refusal.status(), refusal.what());
  } catch (const DatabaseError& error) {
    // Has to stand before the handler for std::exception, which would answer 500 instead of 503.
    // Both tell the details to onFault alone and send the client a fixed text.
    options_.onFault(error);
    return failure(kUnavailable, "The database is not available.");
  } catch (const std::exception& error) {
    options_.onFault(error);
    return failure(kInternalError, "The service failed.");
  }
}

// Looks at the path alone, so it is also true for requests that are refused before any hashing. A
// new path that hashes passwords has to be added here.
bool Service::hashesPassword(const Request& request) {
  return request.path == kSignUpPath || request.path == kLogInPath;
}

Response Service::route(const Request& request) {
  if (request.body.size() > kMaxBodyBytes) return bodyTooLarge();
  if (request.path == kHealthPath) {
    requireMethod(request, "GET");
    store_.check();
    return {kOk, writeValue("status", "ok")};
  }
  // Comes after the health path, which therefore needs no key, and before all others, so that a
  // wrong key is refused even on an unknown path.
  if (!options_.applicationKey.empty() && !sameSecret(request.applicationKey, options_.applicationKey)) {
    throw Refusal(kForbidden, "The application key is wrong.");
  }
  if (request.path == kSignUpPath) return signUp(request);
  if (request.path == kLogInPath) return logIn(request);

  const std::string records = std::string(kObjectsPath) + kRecordClass;
  // The slash keeps out a class whose name merely begins with kRecordClass. What is passed on is
  // empty, "/count" or a slash and an object id.
  if (request.path == records || request.path.starts_with(records + '/')) {
    return routeRecords(request, request.path.substr(records.size()));
  }
  throw Refusal(kNotFound, "There is no such path.");
}

Response Service::routeRecords(const Request& request, const std::string& rest) {
  const Account account = authenticate(request);
  // Methods other than POST all go to find, which refuses everything but GET.
  if (rest.empty()) return request.method == "POST" ? create(request, account) : find(request, account);
  if (rest == "/count") return count(request);
  return update(request, account, rest.substr(1));
}

Response Service::signUp(const Request& request) {
  requireMethod(request, "POST");
  const Credentials credentials = readCredentials(request.body);
  requireAcceptable(credentials);
  // The costly step, so the credentials are checked first. A taken name shows only when addAccount
  // tries to insert it.
  const std::string passwordHash = hashPassword(credentials.password, options_.passwordCost);
  const std::string token = newToken();
  if (!store_.addAccount(credentials.userName, passwordHash, toStore(token))) {
    throw Refusal(kConflict, "userName is duplication.");
  }
  return {kCreated, writeValue("token", token)};
}

Response Service::logIn(const Request& request) {
  requireMethod(request, "POST");
  const Credentials credentials = readCredentials(request.body);
  // A name that no account may have skips the database and ends in the same refusal as an unknown
  // one.
  const std::optional<Account> account =
      isAcceptableName(credentials.userName) ? store_.accountNamed(credentials.userName) : std::nullopt;
  // This text makes the game forget its name, so no other failure may end in it.
  if (!account || !passwordMatches(credentials.password, account->passwordHash)) {
    throw Refusal(kUnauthorised, "Authentication error with ID/PASS incorrect.");
  }
  const std::string token = newToken();
  // Tokens from earlier log-ins stay valid until they expire.
  store_.addToken(account->id, toStore(token));
  return {kOk, writeValue("token", token)};
}

Account Service::authenticate(const Request& request) {
  std::optional<Account> account = store_.accountOfToken(hashToken(request.token), secondsNow());
  if (!account) throw Refusal(kUnauthorised, "The token is missing, unknown or expired.");
  return std::move(*account);
}

// Reads the clock once, so that both times agree: with 30 days, a token issued at second 1,000,000
// expires at 3,592,000.
StoredToken Service::toStore(const std::string& token) const {
  const std::int64_t now = secondsNow();
  return {hashToken(token), now, now + std::chrono::seconds(kTokenLifetime).count()};
}

std::int64_t Service::secondsNow() const { return std::chrono::system_clock::to_time_t(options_.now()); }

Response Service::create(const Request& request, const Account& account) {
  const Record record{newObjectId(), account.id, readAllFields(request.body)};
  if (record.fields.name != account.name) throw Refusal(kForbidden, "name must be the account's name.");
  const std::string objectId = store_.addRecord(record);
  // The store returns the new id only if it inserted the record. A repeated POST gets kOk with the
  // id of the first record, whose fields stay as they were.
  return {objectId == record.objectId ? kCreated : kOk, writeValue("objectId", objectId)};
}

Response Service::update(const Request& request, const Account& account, const std::string& objectId) {
  requireMethod(request, "PATCH");
  const RecordFields changes = readSomeFields(request.body);
  if (changes.name) throw Refusal(kBadRequest, "name cannot be changed.");
  // A malformed id never reaches the database and is answered like an unknown one.
  const Store::Update outcome = isObjectId(objectId) ? store_.updateRecord(objectId, account.id, changes)
                                                     : Store::Update::kNoSuchRecord;
  if (outcome == Store::Update::kNoSuchRecord) throw Refusal(kNotFound, "There is no such record.");
  if (outcome == Store::Update::kNotTheOwner) throw Refusal(kForbidden, "The record is another account's.");
  return {kNoContent};
}

Response Service::find(const Request& request, const Account& account) {
  requireMethod(request, "GET");
  std::vector<Record> records;
  if (asks(request, {"objectId"})) {
    const std::string& objectId = request.query.at("objectId");
    // A malformed id gives an empty list, not an error.
    if (isObjectId(objectId)) records = store_.recordsWithId(objectId);
  } else if (asks(request, {"order", "limit"}) && request.query.at("order") == "-highScore") {
    // A limit of 101 is refused, not cut to 100.
    records = store_.bestRecords(readInteger("limit", request.query.at("limit"), 1, kMaxLimit));
  } else {
    throw Refusal(kBadRequest, "The query must be objectId=ID or order=-highScore&limit=N.");
  }
  return {kOk, writeResults(records, account.id)};
}

Response Service::count(const Request& request) {
  requireMethod(request, "GET");
  const char* parameter = "highScoreAbove";
  if (!asks(request, {parameter})) throw Refusal(kBadRequest, "The query must be highScoreAbove=N.");
  // The lower bound of 0 keeps the promise that countAbove asks of its callers.
  const std::int32_t score =
      readInteger(parameter, request.query.at(parameter), 0, std::numeric_limits<std::int32_t>::max());
  return {kOk, writeValue("count", store_.countAbove(score))};
}

}  // namespace quill::backend
