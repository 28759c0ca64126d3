#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/connection_pool.h"
#include "backend/record.h"

namespace quill::backend {

struct Account {
  AccountId id = 0;
  std::string name;
  std::string passwordHash;
};

/// Times are seconds since 1970.
struct StoredToken {
  std::string hash;
  std::int64_t issuedAt = 0;
  std::int64_t expiresAt = 0;
};

/// Accounts, tokens and records in SQL. Each operation is atomic, also against other processes on the same
/// database, and a write is on disk when it returns. Safe from any thread. Failures are DatabaseErrors.
///
/// On a file of this process alone, a token that cannot be written is kept in memory instead, for as long as
/// this lives: see `DatabaseUrl::sqliteOfThisProcess`.
class Store {
 public:
  enum class Update { kDone, kNoSuchRecord, kNotTheOwner };

  /// Does not touch the database yet.
  explicit Store(DatabaseUrl url) : keepsUnstoredTokens_(url.thisProcessOnly()), pool_(std::move(url)) {}

  /// Throws unless the database answers.
  void check();

  /// Makes an account with its first token. False when the name is taken.
  bool addAccount(const std::string& name, const std::string& passwordHash, const StoredToken& token);
  std::optional<Account> accountNamed(const std::string& name);

  /// Also forgets the tokens that have expired.
  void addToken(AccountId account, const StoredToken& token);
  std::optional<Account> accountOfToken(const std::string& tokenHash, std::int64_t now);

  /// Stores `record` unless its owner has one. Returns the id of the owner's record either way.
  std::string addRecord(const Record& record);
  Update updateRecord(const std::string& objectId, AccountId writer, const RecordFields& changes);

  /// None or one.
  std::vector<Record> recordsWithId(const std::string& objectId);
  /// Highest score first; among equals, the oldest record first.
  std::vector<Record> bestRecords(int limit);
  /// How many records have a high score above `score`, which is not negative.
  std::int64_t countAbove(std::int32_t score);

 private:
  struct UnstoredToken {
    AccountId account;
    std::int64_t expiresAt;
  };
  std::optional<AccountId> ownerOfUnstored(const std::string& tokenHash, std::int64_t now);

  const bool keepsUnstoredTokens_;
  ConnectionPool pool_;
  std::mutex unstoredMutex_;
  /// By hash.
  std::map<std::string, UnstoredToken> unstored_;
};

}  // namespace quill::backend
