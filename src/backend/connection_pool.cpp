#include "backend/connection_pool.h"

#include "backend/schema.h"

namespace quill::backend {
namespace {

/// Every time, since the database that comes back after an outage may be a new one.
std::unique_ptr<Connection> withSchema(std::unique_ptr<Connection> connection) {
  ensureSchema(*connection);
  return connection;
}

/// Whether the SQLite file holds all that was committed to it, so that it can be read without its log.
bool logIsEmpty(const std::filesystem::path& file) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file.string() + "-wal", missing);
  return missing ? missing == std::errc::no_such_file_or_directory : size == 0;
}

}  // namespace

ConnectionPool::ConnectionPool(DatabaseUrl url) : url_(std::move(url)) {
  if (!url_.isSqlite()) deadlines_.emplace(Connection::kDeadline);
}

std::unique_ptr<Connection> ConnectionPool::take() {
  while (std::unique_ptr<Connection> connection = takeIdle()) {
    if (!connection->hungUp()) return connection;
  }
  try {
    return withSchema(std::make_unique<Connection>(url_, Connection::Access::kReadWrite,
                                                   deadlines_ ? &*deadlines_ : nullptr));
  } catch (const DatabaseError& failure) {
    // A file that cannot be written can still let its players in. It is no help where another process may
    // write, or where the log holds commits that the file does not.
    if (!url_.thisProcessOnly() || failure.fileDamaged() || !logIsEmpty(url_.file())) throw;
    try {
      return withSchema(std::make_unique<Connection>(url_, Connection::Access::kReadOnly));
    } catch (const DatabaseError&) {
      throw failure;
    }
  }
}

std::unique_ptr<Connection> ConnectionPool::takeIdle() {
  const std::lock_guard lock(idleMutex_);
  if (idle_.empty()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(idle_.back());
  idle_.pop_back();
  return connection;
}

void ConnectionPool::giveBack(std::unique_ptr<Connection> connection) {
  // A read-only one serves a single request, so that the next one is written as soon as the file can be.
  if (connection->readOnly()) return;
  const std::lock_guard lock(idleMutex_);
  idle_.push_back(std::move(connection));
}

}  // namespace quill::backend
