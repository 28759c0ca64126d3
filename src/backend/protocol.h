#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

/// The service's requests and answers, in HTTP's terms but tied to no socket. docs/backend.md lists them.
namespace quill::backend {

inline constexpr std::size_t kMaxBodyBytes = 4096;

inline constexpr const char* kHealthPath = "/health";
inline constexpr const char* kSignUpPath = "/v1/users";
inline constexpr const char* kLogInPath = "/v1/login";
/// Followed by the name of a class.
inline constexpr const char* kObjectsPath = "/v1/objects/";
inline constexpr const char* kApplicationKeyHeader = "X-Application-Key";

enum Status : int {
  kOk = 200,
  kCreated = 201,
  kNoContent = 204,
  kBadRequest = 400,
  kUnauthorised = 401,
  kForbidden = 403,
  kNotFound = 404,
  kMethodNotAllowed = 405,
  kConflict = 409,
  kTooLarge = 413,
  kInternalError = 500,
  kUnavailable = 503,
};

/// The path and the query are plain text, not percent-encoded.
struct Request {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;
  std::string body;
  std::string token;
  std::string applicationKey;
};

struct Response {
  int status = 0;
  /// JSON, or empty.
  std::string body;
};

/// The answer `{"error": text}`.
Response failure(Status status, const std::string& text);
/// The answer to a body of more than kMaxBodyBytes.
Response bodyTooLarge();

/// Thrown inside the service to turn a request down. The text goes to the client.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& text) : std::runtime_error(text), status_(status) {}

  Status status() const { return status_; }

 private:
  Status status_;
};

/// Whether `text` has the form that a token or an object id takes on the wire: 1 to kMaxKeyLength
/// letters, digits, `-` and `_`. What the service hands out lies well inside it.
inline constexpr std::size_t kMaxKeyLength = 128;
bool isWireKey(const std::string& text);

/// `text` with everything but letters, digits, `-._~` and `/` percent-encoded, for use in a URL.
std::string percentEncoded(const std::string& text);

}  // namespace quill::backend
