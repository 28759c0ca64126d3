#include "backend/connection.h"

#include <poll.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <unordered_map>

namespace quill::backend {
namespace {

/// How long a statement may wait for a lock (SQLite) or take in all (PostgreSQL).
constexpr int kPatienceMilliseconds = 3000;

/// SOCI's `what()` lists the bound values, hashes among them, so only the bare message is passed on.
std::string bareMessage(const soci::soci_error& error) {
  std::string message = error.get_error_message();
  std::replace(message.begin(), message.end(), '\n', ' ');
  return message;
}

/// SOCI does not export the type information that the sanitizer would check this cast with.
__attribute__((no_sanitize("vptr"))) PGconn* postgresOf(soci::session& session) {
  return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
}

template <typename Work>
void translatingErrors(const Work& work) {
  try {
    work();
  } catch (const soci::sqlite3_soci_error& error) {
    throw DatabaseError(bareMessage(error),
                        error.result() == SQLITE_CORRUPT || error.result() == SQLITE_NOTADB);
  } catch (const soci::soci_error& error) {
    throw DatabaseError(bareMessage(error));
  }
}

/// SQLite would wait on a pipe for ever, for a writer that never comes.
void requireFileOrNothing(const std::filesystem::path& file) {
  std::error_code unknown;
  const auto found = std::filesystem::status(file, unknown);
  if (std::filesystem::exists(found) && !std::filesystem::is_regular_file(found)) {
    throw DatabaseError(file.string() + " is not a file");
  }
}

}  // namespace

struct Connection::Driver {
  soci::statement& prepared(const std::string& sql) {
    const auto [entry, isNew] = statements.try_emplace(sql, session);
    if (isNew) {
      entry->second.alloc();
      entry->second.prepare(sql);
    }
    return entry->second;
  }

  void bind(soci::statement& statement, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value.held)) {
      statement.exchange(soci::use(*number));
    } else if (const auto* text = std::get_if<std::string>(&value.held)) {
      statement.exchange(soci::use(*text));
    } else {
      statement.exchange(soci::use(nothing, null));
    }
  }

  int nothing = 0;
  soci::indicator null = soci::i_null;
  bool frozen = false;
  /// Null for SQLite.
  PGconn* postgres = nullptr;
  soci::session session;
  std::unordered_map<std::string, soci::statement> statements;
};

Connection::Connection(const DatabaseUrl& url, Access access) : driver_(std::make_unique<Driver>()) {
  if (url.isSqlite()) requireFileOrNothing(url.file());
  translatingErrors([&] {
    soci::session& session = driver_->session;
    if (url.isSqlite() && access == Access::kFrozen) {
      driver_->frozen = true;
      session.open(*soci::factory_sqlite3(), url.connectString() + "?mode=ro&immutable=1");
    } else if (url.isSqlite()) {
      session.open(*soci::factory_sqlite3(), url.connectString());
      session << "PRAGMA busy_timeout = " << kPatienceMilliseconds;
      // With a write-ahead log readers never wait for the writer; FULL syncs it at every commit.
      session << "PRAGMA journal_mode = WAL";
      session << "PRAGMA synchronous = FULL";
      session << "PRAGMA foreign_keys = ON";
    } else {
      session.open(*soci::factory_postgresql(), url.connectString());
      driver_->postgres = postgresOf(session);
      session << "SET statement_timeout = " << kPatienceMilliseconds;
      // A server of ours that freezes in a transaction must not keep its locks from the others.
      session << "SET idle_in_transaction_session_timeout = " << 2 * kPatienceMilliseconds;
      session << "SET client_min_messages = warning";
    }
  });
}

Connection::~Connection() = default;

bool Connection::isSqlite() const { return driver_->postgres == nullptr; }

bool Connection::frozen() const { return driver_->frozen; }

bool Connection::hungUp() const {
  if (isSqlite()) return false;
  // Between statements the server has nothing to say but goodbye.
  pollfd socket{.fd = PQsocket(driver_->postgres), .events = POLLIN};
  return poll(&socket, 1, 0) != 0;
}

void Connection::run(const std::string& sql, Values values, std::initializer_list<Target> targets,
                     const std::function<void()>& onRow) {
  translatingErrors([&] {
    soci::statement& statement = driver_->prepared(sql);
    for (const Value& value : values) driver_->bind(statement, value);
    for (const Target& target : targets) {
      std::visit([&](auto* column) { statement.exchange(soci::into(*column)); }, target);
    }
    statement.define_and_bind();
    // Always to the last row: SQLite holds its snapshot until then.
    for (bool gotRow = statement.execute(true); gotRow && onRow; gotRow = statement.fetch()) onRow();
    statement.bind_clean_up();
  });
}

}  // namespace quill::backend
