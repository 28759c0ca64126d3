#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace quill::server {

/// Hangs up on clients that take too long. The HTTP library's own time-out starts anew with every byte, so
/// a client that sends a byte now and then could keep its connection for ever.
class SocketWatchdog {
 public:
  explicit SocketWatchdog(std::chrono::seconds patience);

  /// Gives `socket` its full time from now.
  void watch(int socket);
  /// Must come before the socket is closed, since its number will be used again.
  void forget(int socket);

 private:
  using Clock = std::chrono::steady_clock;

  void run(const std::stop_token& stop);

  const std::chrono::seconds patience_;
  std::mutex mutex_;
  std::unordered_map<int, Clock::time_point> deadlines_;
  std::jthread thread_;
};

}  // namespace quill::server
