#include "backend/connection_pool.h"

#include "backend/schema.h"

namespace quill::backend {

ConnectionPool::ConnectionPool(DatabaseUrl url) : url_(std::move(url)) {
  if (!url_.isSqlite()) deadlines_.emplace(Connection::kDeadline);
}

std::unique_ptr<Connection> ConnectionPool::take() {
  while (std::unique_ptr<Connection> connection = takeIdle()) {
    if (!connection->hungUp()) return connection;
  }
  auto connection = std::make_unique<Connection>(url_, deadlines_ ? &*deadlines_ : nullptr);
  // Every time, since the database that comes back after an outage may be a new one.
  ensureSchema(*connection);
  return connection;
}

std::unique_ptr<Connection> ConnectionPool::takeIdle() {
  const std::lock_guard lock(idleMutex_);
  if (idle_.empty()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(idle_.back());
  idle_.pop_back();
  return connection;
}

void ConnectionPool::giveBack(std::unique_ptr<Connection> connection) {
  const std::lock_guard lock(idleMutex_);
  idle_.push_back(std::move(connection));
}

}  // namespace quill::backend
