#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "backend/database.h"
#include "backend/socket_watchdog.h"

namespace quill::backend {

/// One connection to either database, for one thread at a time. Statements are prepared once and take
/// their values as $1, $2, ..., which must first appear in that order.
///
/// Every failure is a DatabaseError. The connection is of no use after one: destroy it, which also rolls
/// back the transaction it was in.
///
/// A PostgreSQL server that stops answering, frozen or cut off by the network, would keep a call waiting
/// for ever: its socket still takes what is sent. So each call on PostgreSQL has a deadline, past which
/// `deadlines` hangs up and the call fails.
class Connection {
 public:
  /// A value to bind. An empty optional is NULL.
  struct Value {
    Value(std::int64_t number) : held(number) {}
    Value(const std::string& text) : held(text) {}
    template <typename T>
    Value(const std::optional<T>& value) {
      if (value) held = Value(*value).held;
    }

    std::variant<std::monostate, std::int64_t, std::string> held;
  };
  using Values = std::initializer_list<Value>;

  /// `kReadOnly` reads a SQLite file as it stands, with no lock and no log, which needs no room and no right
  /// to write. Only for a file that nobody writes meanwhile, and whose log holds nothing.
  enum class Access { kReadWrite, kReadOnly };

  /// How long a statement may wait for a lock (SQLite) or take in all (PostgreSQL, on its own clock).
  static constexpr std::chrono::milliseconds kPatience{3000};
  /// How long a call on PostgreSQL may take in all, including the network: more than kPatience, so that a
  /// server that is slow but alive says so itself.
  static constexpr std::chrono::milliseconds kDeadline = kPatience + std::chrono::seconds(2);

  /// On PostgreSQL, `deadlines` (with kDeadline for its patience) keeps the deadline; without it a call
  /// may wait for ever.
  explicit Connection(const DatabaseUrl& url, Access access = Access::kReadWrite,
                      SocketWatchdog* deadlines = nullptr);
  ~Connection();

  bool isSqlite() const;
  bool readOnly() const;
  /// Whether the server has hung up since the last statement. Does not wait.
  bool hungUp() const;

  void execute(const std::string& sql, Values values = {}) { run(sql, values, {}, {}); }

  /// All rows. A column is an int32_t, an int64_t or a string, and never NULL.
  template <typename... Columns>
  std::vector<std::tuple<Columns...>> rows(const std::string& sql, Values values = {}) {
    std::vector<std::tuple<Columns...>> result;
    std::tuple<Columns...> row;
    std::apply([&](Columns&... columns) { run(sql, values, {&columns...}, [&] { result.push_back(row); }); },
               row);
    return result;
  }

  /// The only column of the first row, if there is a row.
  template <typename Column>
  std::optional<Column> value(const std::string& sql, Values values = {}) {
    const auto found = rows<Column>(sql, values);
    return found.empty() ? std::nullopt : std::optional(std::get<0>(found.front()));
  }

  /// Runs `work` as one writing transaction and returns its result once that is on disk.
  template <typename Work>
  auto transaction(const Work& work) {
    // SQLite waits for its write lock only when asked for it at the start.
    execute(isSqlite() ? "BEGIN IMMEDIATE" : "BEGIN");
    auto result = work();
    execute("COMMIT");
    return result;
  }

 private:
  using Target = std::variant<std::int32_t*, std::int64_t*, std::string*>;
  struct Driver;

  void run(const std::string& sql, Values values, std::initializer_list<Target> targets,
           const std::function<void()>& onRow);

  std::unique_ptr<Driver> driver_;
};

}  // namespace quill::backend
