/*
 * Keeps one deadline for each watched socket and lets a thread of its own shut down those that are
 * overdue. The map is shared under mutex_, which run gives up only while it waits.
 */
#include "backend/socket_watchdog.h"

#include <sys/socket.h>

namespace quill::backend {
namespace {

// A socket can outlast its deadline by about this long.
constexpr std::chrono::milliseconds kRoundInterval{250};

}  // namespace

SocketWatchdog::SocketWatchdog(std::chrono::milliseconds patience)
    : patience_(patience), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void SocketWatchdog::watch(int socket) {
  const std::lock_guard lock(mutex_);
  deadlines_[socket] = Clock::now() + patience_;
}

void SocketWatchdog::forget(int socket) {
  const std::lock_guard lock(mutex_);
  deadlines_.erase(socket);
}

void SocketWatchdog::run(const std::stop_token& stop) {
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex_);
  while (!stopped.wait_for(lock, stop, kRoundInterval, [&] { return stop.stop_requested(); })) {
    const Clock::time_point now = Clock::now();
    for (const auto& [socket, deadline] : deadlines_) {
      // This does not close the socket: its number stays taken until the owner closes it.
      if (deadline <= now) shutdown(socket, SHUT_RDWR);
    }
  }
}

}  // namespace quill::backend
