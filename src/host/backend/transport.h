#pragma once

#include <functional>
#include <optional>

#include "backend/protocol.h"

namespace quill {

/// Carries a request to the service and brings back its answer.
class Transport {
 public:
  /// Says that the answer is no longer waited for.
  using GiveUp = std::function<bool()>;

  virtual ~Transport() = default;

  /// Called on the main thread, so it does not wait.
  virtual bool reachable() const = 0;
  /// Called on one other thread. Nothing is returned when no answer came.
  virtual std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) = 0;
};

}  // namespace quill
