#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quill::backend {

/// Where the data lies: in a SQLite file or on a PostgreSQL server.
class DatabaseUrl {
 public:
  /// Takes `sqlite:PATH` or `postgresql://...`. Throws std::invalid_argument, whose text never quotes
  /// the URL, since that may hold a password.
  explicit DatabaseUrl(const std::string& url);
  static DatabaseUrl sqlite(const std::filesystem::path& file) {
    return DatabaseUrl("sqlite:" + file.string());
  }
  /// A SQLite file that no other process uses, as the game's own ranking is. While it cannot be written, on a
  /// full disk or in a read-only folder, it is read as it stands and a login's token lives in memory, so
  /// that the players it knows still get in. Only the writes fail.
  static DatabaseUrl sqliteOfThisProcess(const std::filesystem::path& file) {
    DatabaseUrl url = sqlite(file);
    url.thisProcessOnly_ = true;
    return url;
  }

  bool isSqlite() const { return !file_.empty(); }
  bool thisProcessOnly() const { return thisProcessOnly_; }
  /// Empty for PostgreSQL.
  const std::filesystem::path& file() const { return file_; }
  /// What the driver is opened with.
  const std::string& connectString() const { return connectString_; }

 private:
  std::filesystem::path file_;
  std::string connectString_;
  bool thisProcessOnly_ = false;
};

/// The database is down, locked, full or damaged. The text holds no bound value and can be logged.
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const std::string& text, bool fileDamaged = false)
      : std::runtime_error(text), fileDamaged_(fileDamaged) {}

  /// Whether the SQLite file is beyond use, so that trying again will not help.
  bool fileDamaged() const { return fileDamaged_; }

 private:
  bool fileDamaged_;
};

}  // namespace quill::backend
