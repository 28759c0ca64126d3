#include "backend/connection.h"

#include <fcntl.h>
#include <poll.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_map>

namespace quill::backend {
namespace {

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

/// One call to the driver, which turns its failures into DatabaseErrors, and with `deadlines` the deadline
/// of a call on `socket`.
class Call {
 public:
  explicit Call(SocketWatchdog* deadlines = nullptr, int socket = -1)
      : deadlines_(socket >= 0 ? deadlines : nullptr), socket_(socket) {
    if (deadlines_ != nullptr) deadlines_->watch(socket_);
  }
  ~Call() {
    if (deadlines_ != nullptr) deadlines_->forget(socket_);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  template <typename Work>
  void operator()(const Work& work) const {
    try {
      work();
    } catch (const soci::sqlite3_soci_error& error) {
      throw DatabaseError(bareMessage(error),
                          error.result() == SQLITE_CORRUPT || error.result() == SQLITE_NOTADB);
    } catch (const soci::soci_error& error) {
      throwIfHungUp();
      throw DatabaseError(bareMessage(error));
    } catch (const std::exception&) {
      // SOCI fails in ways of its own on a socket that was shut down under it.
      throwIfHungUp();
      throw;
    }
  }

 private:
  void throwIfHungUp() const {
    constexpr auto kDeadline = Connection::kDeadline;
    if (deadlines_ != nullptr && std::chrono::steady_clock::now() - begun_ >= kDeadline) {
      throw DatabaseError("PostgreSQL did not answer within " + std::to_string(kDeadline.count()) + " ms");
    }
  }

  SocketWatchdog* deadlines_;
  int socket_;
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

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

  ~Driver() {
    if (watchedSocket >= 0) close(watchedSocket);
  }

  int nothing = 0;
  soci::indicator null = soci::i_null;
  bool readOnly = false;
  SocketWatchdog* deadlines = nullptr;
  /// Null for SQLite.
  PGconn* postgres = nullptr;
  /// The database's socket under a number of our own. The driver closes its own in a failing call, and
  /// another socket could get that number before the watchdog forgets it; this one stays ours till the end.
  int watchedSocket = -1;
  soci::session session;
  std::unordered_map<std::string, soci::statement> statements;
};

Connection::Connection(const DatabaseUrl& url, Access access, SocketWatchdog* deadlines)
    : driver_(std::make_unique<Driver>()) {
  driver_->deadlines = deadlines;
  soci::session& session = driver_->session;
  if (url.isSqlite()) requireFileOrNothing(url.file());
  if (url.isSqlite() && access == Access::kReadOnly) {
    driver_->readOnly = true;
    Call()([&] { session.open(*soci::factory_sqlite3(), url.connectString() + "?mode=ro&immutable=1"); });
    return;
  }
  if (url.isSqlite()) {
    Call()([&] {
      session.open(*soci::factory_sqlite3(), url.connectString());
      session << "PRAGMA busy_timeout = " << kPatience.count();
      // With a write-ahead log readers never wait for the writer; FULL syncs it at every commit.
      session << "PRAGMA journal_mode = WAL";
      session << "PRAGMA synchronous = FULL";
      session << "PRAGMA foreign_keys = ON";
    });
    return;
  }
  // Connecting has a deadline of its own, connect_timeout.
  Call()([&] {
    session.open(*soci::factory_postgresql(), url.connectString());
    driver_->postgres = postgresOf(session);
  });
  driver_->watchedSocket = fcntl(PQsocket(driver_->postgres), F_DUPFD_CLOEXEC, 0);
  if (driver_->watchedSocket < 0) throw DatabaseError("No file is left to watch the database with");
  Call(deadlines, driver_->watchedSocket)([&] {
    session << "SET statement_timeout = " << kPatience.count();
    // A server of ours that freezes in a transaction must not keep its locks from the others.
    session << "SET idle_in_transaction_session_timeout = " << 2 * kPatience.count();
    session << "SET client_min_messages = warning";
  });
}

Connection::~Connection() = default;

bool Connection::isSqlite() const { return driver_->postgres == nullptr; }

bool Connection::readOnly() const { return driver_->readOnly; }

bool Connection::hungUp() const {
  if (isSqlite()) return false;
  // Between statements the server has nothing to say but goodbye.
  pollfd socket{.fd = PQsocket(driver_->postgres), .events = POLLIN};
  return poll(&socket, 1, 0) != 0;
}

void Connection::run(const std::string& sql, Values values, std::initializer_list<Target> targets,
                     const std::function<void()>& onRow) {
  Call(driver_->deadlines, driver_->watchedSocket)([&] {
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
