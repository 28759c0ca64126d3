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

namespace quill::backend {

/// One connection to either database, for one thread at a time. Statements are prepared once and take
/// their values as $1, $2, ..., which must first appear in that order.
///
/// Every failure is a DatabaseError. The connection is of no use after one: destroy it, which also rolls
/// back the transaction it was in.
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

  /// `kFrozen` reads a SQLite file as it stands, with no lock and no log, which needs no room and no right
  /// to write. Only for a file that nobody writes meanwhile, and whose log holds nothing.
  enum class Access { kReadWrite, kFrozen };

  explicit Connection(const DatabaseUrl& url, Access access = Access::kReadWrite);
  ~Connection();

  bool isSqlite() const;
  bool frozen() const;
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
