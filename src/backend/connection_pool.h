#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/connection.h"

namespace quill::backend {

/// Lends connections to a database that has its tables. It opens them as they are needed, at most one
/// for each thread that uses it at once, and drops those that fail, so it outlives any outage. A file of
/// this process alone that cannot be written is lent read-only.
class ConnectionPool {
 public:
  explicit ConnectionPool(DatabaseUrl url);

  /// Returns `work(connection)`.
  template <typename Work>
  auto read(const Work& work) {
    return lend(work);
  }

  /// The same, as one transaction.
  template <typename Work>
  auto write(const Work& work) {
    // SQLite has one writer at a time, and the others poll for its lock ever more seldom: in a rush some
    // would never get it. Here they queue instead.
    std::unique_lock turn(sqliteWriter_, std::defer_lock);
    if (url_.isSqlite()) turn.lock();
    return lend(
        [&](Connection& connection) { return connection.transaction([&] { return work(connection); }); });
  }

 private:
  template <typename Work>
  auto lend(const Work& work) {
    std::unique_ptr<Connection> connection = take();
    auto result = work(*connection);
    giveBack(std::move(connection));
    return result;
  }

  std::unique_ptr<Connection> take();
  std::unique_ptr<Connection> takeIdle();
  void giveBack(std::unique_ptr<Connection> connection);

  const DatabaseUrl url_;
  /// For PostgreSQL only.
  std::optional<SocketWatchdog> deadlines_;
  std::mutex sqliteWriter_;
  std::mutex idleMutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace quill::backend
