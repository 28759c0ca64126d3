#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/backend/transport.h"
#include "platform/backend_client.h"

namespace quill::test {

using Json = nlohmann::json;

inline constexpr const char* kRecords = "/v1/objects/GameSystem";
inline constexpr const char* kPassword = "open sesame";

struct Reply {
  /// 0 when no answer came.
  int status = 0;
  Json body;
};

/// One player, who talks to the service in its wire format and waits for each answer.
class Caller {
 public:
  explicit Caller(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}
  /// Over HTTP.
  explicit Caller(const std::string& url, const std::string& applicationKey = "");

  /// Adds the token.
  Reply send(backend::Request request);

  /// Both keep the token.
  Reply signUp(const std::string& name) { return authenticate("/v1/users", name, kPassword); }
  Reply logIn(const std::string& name, const std::string& password = kPassword) {
    return authenticate("/v1/login", name, password);
  }
  /// Signs up and creates the record. Throws if either fails.
  void join(const std::string& name, int highScore = 0);

  int health() { return send({"GET", "/health"}).status; }
  int setScore(int highScore);
  Json find(const std::string& id);
  Json best(int limit);
  int countAbove(int score);

  std::string token;
  std::string objectId;

 private:
  Reply authenticate(const std::string& path, const std::string& name, const std::string& password);

  std::unique_ptr<Transport> transport_;
};

/// All seven fields.
Json recordOf(const std::string& name, int highScore = 0);
BackendFields fieldsOf(const std::string& name, int highScore = 0);

/// Waits for the requests made so far and runs their callbacks.
void settle(BackendClient& client);

/// Runs `work(0)` to `work(count - 1)`, each on a thread of its own, starting together.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace quill::test
