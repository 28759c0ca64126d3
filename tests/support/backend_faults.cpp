/*
 * Puts faults between a game and its backend at two levels. One wrapper stands before the client
 * and can refuse, hold back or alter what it delivers; the other stands before the transport and
 * rewrites its answers. The options() methods install them through hooks in GameOptions, and the
 * wrappers refer to the test's own object, so a change to it takes effect while the game runs.
 */
#include "support/backend_faults.h"

#include <utility>

#include "host/backend/transport.h"

namespace quill::test {
namespace {

class FaultyBackend : public BackendClient {
 public:
  FaultyBackend(std::unique_ptr<BackendClient> real, BackendFaults& faults)
      : real_(std::move(real)), faults_(faults) {}

  bool reachable() const override { return faults_.reachable && real_->reachable(); }

  void signUp(const std::string& userName, const std::string& password, Done done) override {
    if (passes(BackendFaults::kSignUp, done)) real_->signUp(userName, password, done);
  }
  void logIn(const std::string& userName, const std::string& password, Done done) override {
    if (passes(BackendFaults::kLogIn, done)) real_->logIn(userName, password, done);
  }
  void create(const std::string& className, const BackendFields& fields, Created done) override {
    // A refused callback still needs its result argument: an empty string here, no objects for a
    // find, 0 for a count.
    if (passes(BackendFaults::kCreate, done, std::string())) real_->create(className, fields, done);
  }
  void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
              Done done) override {
    if (passes(BackendFaults::kUpdate, done)) real_->update(className, objectId, fields, done);
  }
  void findById(const std::string& className, const std::string& objectId, Found done) override {
    if (passes(BackendFaults::kFindById, done, Objects()))
      real_->findById(className, objectId, tampered(done));
  }
  void findHighest(const std::string& className, const std::string& field, int limit, Found done) override {
    if (passes(BackendFaults::kFindHighest, done, Objects())) {
      real_->findHighest(className, field, limit, tampered(done));
    }
  }
  void countAbove(const std::string& className, const std::string& field, int value, Counted done) override {
    if (passes(BackendFaults::kCountAbove, done, 0)) real_->countAbove(className, field, value, done);
  }

  void dispatch() override {
    // A stall holds back refusals as well as real answers, though calls still get through to the
    // real client and are counted.
    if (faults_.stalled) return;
    // The list is emptied before the callbacks run, because one of them may ask again and be
    // refused. That adds to the new list, not to the one being walked, and is answered at the next
    // dispatch.
    for (const auto& refuse : std::exchange(refusals_, {})) refuse();
    real_->dispatch();
  }
  bool busy() const override { return real_->busy(); }

 private:
  using Objects = std::vector<BackendObject>;

  /// Otherwise `done` will get its error, with `nothing` as the result.
  template <class Callback, class... Result>
  bool passes(BackendFaults::Operation operation, const Callback& done, Result... nothing) {
    // Counted before the fault is looked up, so refused calls are included.
    ++faults_.calls[operation];
    const auto fault = faults_.errors.find(operation);
    if (fault == faults_.errors.end()) return true;
    // The error text is copied now, so clearing the fault later does not change this refusal. It
    // waits for dispatch(), so a caller never gets its answer from inside its own call.
    if (done) refusals_.emplace_back([done, error = fault->second, nothing...] { done(error, nothing...); });
    return false;
  }

  Found tampered(const Found& done) const {
    // The function is copied when the find is asked for; setting it afterwards leaves finds
    // already under way as they are. The objects are taken by value so that they can be altered.
    return [done, tamper = faults_.tamper](const BackendError& error, Objects found) {
      if (tamper) tamper(found);
      if (done) done(error, found);
    };
  }

  std::unique_ptr<BackendClient> real_;
  BackendFaults& faults_;
  std::vector<std::function<void()>> refusals_;
};

class RewritingTransport : public Transport {
 public:
  RewritingTransport(std::unique_ptr<Transport> real, const HostileAnswers& hostile)
      : real_(std::move(real)), hostile_(hostile) {}

  bool reachable() const override { return real_->reachable(); }
  std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) override {
    std::optional<backend::Response> answer = real_->send(request, giveUp);
    // With no answer there is nothing to rewrite, and the failure is passed on.
    if (answer && hostile_.rewrite) hostile_.rewrite(request, *answer);
    return answer;
  }

 private:
  std::unique_ptr<Transport> real_;
  const HostileAnswers& hostile_;
};

}  // namespace

// This sets only the transport hook and BackendFaults sets only the backend hook, so the options
// of one can be passed to the other to have both.
GameOptions HostileAnswers::options(GameOptions base) {
  base.wrapTransport = [this](std::unique_ptr<Transport> real) {
    return std::make_unique<RewritingTransport>(std::move(real), *this);
  };
  return base;
}

GameOptions BackendFaults::options(GameOptions base) {
  base.wrapBackend = [this](std::unique_ptr<BackendClient> real) {
    return std::make_unique<FaultyBackend>(std::move(real), *this);
  };
  return base;
}

}  // namespace quill::test
