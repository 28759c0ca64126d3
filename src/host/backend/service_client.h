#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "host/backend/request_queue.h"
#include "host/backend/transport.h"
#include "platform/backend_client.h"

namespace quill {

/// The backend client: it speaks the service's wire format over either transport. No answer, a fault of the
/// service and an answer that makes no sense are all reported as kConnectFailure.
///
/// No callback runs during its destruction. Updates that are still waiting then get a moment to go out.
class ServiceClient : public BackendClient {
 public:
  static constexpr std::chrono::seconds kDefaultTimeout{10};

  explicit ServiceClient(std::unique_ptr<Transport> transport,
                         std::chrono::milliseconds timeout = kDefaultTimeout);

  bool reachable() const override { return transport_->reachable(); }

  void signUp(const std::string& userName, const std::string& password, Done done) override;
  void logIn(const std::string& userName, const std::string& password, Done done) override;

  void create(const std::string& className, const BackendFields& fields, Created done) override;
  void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
              Done done) override;

  void findById(const std::string& className, const std::string& objectId, Found done) override;
  void findHighest(const std::string& className, const std::string& field, int limit, Found done) override;
  void countAbove(const std::string& className, const std::string& field, int value, Counted done) override;

  void dispatch() override { queue_.dispatch(); }
  bool busy() const override { return queue_.busy(); }

 private:
  struct Answer;
  struct Account {
    std::string userName;
    std::string password;
  };
  /// Takes what is wanted out of the body of a success; throws if that is not there or breaks the wire
  /// format's rules. Runs on the queue's thread.
  using Read = std::function<void(const std::string& body, Answer& answer)>;

  void authenticate(const char* path, const std::string& userName, const std::string& password, Done done);
  /// At most `most` results.
  void find(const std::string& className, std::map<std::string, std::string> query, int most, Found done);
  void enqueue(backend::Request request, Read read, std::function<void(const Answer&)> done);
  Answer exchange(backend::Request request, const Read& read, const Transport::GiveUp& giveUp);
  /// With the current token.
  std::optional<backend::Response> send(backend::Request& request, const Transport::GiveUp& giveUp);
  /// After a request on objects was refused for its token: whether a new one came.
  bool logInAgain(const backend::Request& refused, const Transport::GiveUp& giveUp);

  std::unique_ptr<Transport> transport_;
  /// These belong to the queue's thread, so a request that is made right after a login already carries
  /// its token. The account is the last one that signed up or logged in.
  std::string token_;
  std::optional<Account> account_;
  RequestQueue queue_;
};

}  // namespace quill
