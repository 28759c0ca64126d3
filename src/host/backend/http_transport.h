#pragma once

#include <memory>
#include <string>

#include "host/backend/transport.h"

namespace quill {

/// Reaches a hosted server, keeping the connection between requests. Certificates are verified and
/// redirects are not followed.
class HttpTransport : public Transport {
 public:
  /// Throws FatalError unless `endpoint` is an https:// URL, or an http:// one on loopback: the account
  /// password never crosses a network in the clear.
  HttpTransport(std::string endpoint, std::string applicationKey);
  ~HttpTransport() override;

  bool reachable() const override;
  std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) override;

 private:
  class Curl;

  std::string endpoint_;
  std::string applicationKey_;
  bool onLoopback_ = false;
  std::unique_ptr<Curl> curl_;
};

}  // namespace quill
