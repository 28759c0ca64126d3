#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace quill::backend {

/// Hangs up on the other side of a socket that takes too long: on an HTTP client, whose library's own
/// time-out starts anew with every byte, so that a byte now and then would keep its connection for ever; and
/// on a database that stops answering, which the driver would wait for without end.
class SocketWatchdog {
 public:
  explicit SocketWatchdog(std::chrono::milliseconds patience);

  /// Gives `socket` its full time from now.
  void watch(int socket);
  /// Must come before the socket is closed, since its number will be used again.
  void forget(int socket);

 private:
  using Clock = std::chrono::steady_clock;

  void run(const std::stop_token& stop);

  const std::chrono::milliseconds patience_;
  std::mutex mutex_;
  std::unordered_map<int, Clock::time_point> deadlines_;
  std::jthread thread_;
};

}  // namespace quill::backend
