/*
 * Owns another client and hands each call to it unchanged, moving the callback along, so answers
 * come when that client gives them. A derived class overrides the calls it wants to change and
 * reaches the owned client through real().
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/backend_client.h"

namespace quill::test {

/// Passes everything on to the client beneath it: a base for a test's client that changes one thing.
class ForwardingBackend : public BackendClient {
 public:
  // The client must not be null, as the calls go to it unchecked.
  explicit ForwardingBackend(std::unique_ptr<BackendClient> real) : real_(std::move(real)) {}

  bool reachable() const override { return real_->reachable(); }
  void signUp(const std::string& userName, const std::string& password, Done done) override {
    real_->signUp(userName, password, std::move(done));
  }
  void logIn(const std::string& userName, const std::string& password, Done done) override {
    real_->logIn(userName, password, std::move(done));
  }
  void create(const std::string& className, const BackendFields& fields, Created done) override {
    real_->create(className, fields, std::move(done));
  }
  void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
              Done done) override {
    real_->update(className, objectId, fields, std::move(done));
  }
  void findById(const std::string& className, const std::string& objectId, Found done) override {
    real_->findById(className, objectId, std::move(done));
  }
  void findHighest(const std::string& className, const std::string& field, int limit, Found done) override {
    real_->findHighest(className, field, limit, std::move(done));
  }
  void countAbove(const std::string& className, const std::string& field, int value, Counted done) override {
    real_->countAbove(className, field, value, std::move(done));
  }
  // Nothing is queued here. A derived class that holds answers back has to override this as well,
  // or they are not handed over.
  void dispatch() override { real_->dispatch(); }
  // Speaks for the owned client alone, not for answers that a derived class keeps.
  bool busy() const override { return real_->busy(); }

 protected:
  BackendClient& real() const { return *real_; }

 private:
  std::unique_ptr<BackendClient> real_;
};

}  // namespace quill::test
