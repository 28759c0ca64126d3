#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quill {

/// The error texts that callers tell apart.
inline constexpr std::string_view kConnectFailure = "ConnectFailure";
inline constexpr std::string_view kNameTaken = "userName is duplication.";
inline constexpr std::string_view kNameOrPasswordEmpty = "userName or password is empty.";
inline constexpr std::string_view kWrongNameOrPassword = "Authentication error with ID/PASS incorrect.";

using BackendFields = std::map<std::string, std::variant<std::int32_t, std::string>>;

/// One stored object. Of another player's only the public fields are there.
struct BackendObject {
  std::string objectId;
  BackendFields fields;
};

/// The text of a failure, or nothing after a success.
using BackendError = std::optional<std::string>;

/// The account and record service. No request blocks, and each ends in exactly one call of its callback,
/// from `dispatch`. Requests are carried out in the order they were made. A callback may be empty.
class BackendClient {
 public:
  using Done = std::function<void(const BackendError&)>;
  using Created = std::function<void(const BackendError&, const std::string& objectId)>;
  using Found = std::function<void(const BackendError&, const std::vector<BackendObject>&)>;
  using Counted = std::function<void(const BackendError&, int count)>;

  virtual ~BackendClient() = default;

  /// Whether the network that the service lies on can be reached at all.
  virtual bool reachable() const = 0;

  /// After either succeeds, the requests on objects are made as that user.
  virtual void signUp(const std::string& userName, const std::string& password, Done done) = 0;
  virtual void logIn(const std::string& userName, const std::string& password, Done done) = 0;

  /// Creates the user's object, or answers with the id of the one they have.
  virtual void create(const std::string& className, const BackendFields& fields, Created done) = 0;
  virtual void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
                      Done done) = 0;

  /// An unknown id is no error: the list is empty.
  virtual void findById(const std::string& className, const std::string& objectId, Found done) = 0;
  virtual void findHighest(const std::string& className, const std::string& field, int limit, Found done) = 0;
  virtual void countAbove(const std::string& className, const std::string& field, int value,
                          Counted done) = 0;

  /// Runs the callbacks of the requests that have ended. The engine calls it once a frame.
  virtual void dispatch() = 0;
  /// Whether a request has not ended yet.
  virtual bool busy() const = 0;
};

}  // namespace quill
