#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "backend/protocol.h"
#include "backend/secrets.h"
#include "backend/store.h"

namespace quill::backend {

inline constexpr std::chrono::days kTokenLifetime{30};

struct ServiceOptions {
  /// When it is not empty, requests have to carry it.
  std::string applicationKey;
  PasswordCost passwordCost;
  std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
  /// Hears why a request was answered with 500 or 503, on the thread that handled it.
  std::function<void(const std::exception&)> onFault = [](const std::exception&) {};
};

/// The account and record service: it answers requests, whether they came over HTTP or from the game's own
/// process. All its state is in the database, so any number of them can share one.
class Service {
 public:
  /// Does not touch the database yet.
  Service(DatabaseUrl database, ServiceOptions options);

  /// Safe from any thread. Every failure becomes an answer, and a refused request changes nothing.
  Response handle(const Request& request);

  /// Whether `request` costs a password hash, which takes a hundred times as long as anything else.
  static bool hashesPassword(const Request& request);

 private:
  Response route(const Request& request);
  Response routeRecords(const Request& request, const std::string& rest);

  Response signUp(const Request& request);
  Response logIn(const Request& request);
  Account authenticate(const Request& request);
  StoredToken toStore(const std::string& token) const;
  std::int64_t secondsNow() const;

  Response create(const Request& request, const Account& account);
  Response update(const Request& request, const Account& account, const std::string& objectId);
  Response find(const Request& request, const Account& account);
  Response count(const Request& request);

  const ServiceOptions options_;
  Store store_;
};

}  // namespace quill::backend
