/*
 * Runs the SQL behind accounts, tokens and records, with each operation inside one read or write
 * of pool_. Beside the records it keeps score_bands, a count of records for each range of scores,
 * from which countAbove gets most of its answer. Whatever adds a record or changes its score must
 * therefore correct the bands in the same write. Tokens that could not be written may live in
 * unstored_ instead, under a mutex of its own, and accountOfToken looks there first.
 */
#include "backend/store.h"

#include "backend/schema.h"

namespace quill::backend {
namespace {

using std::int32_t;
using std::int64_t;
using std::string;

// `rest` becomes part of the statement as it stands, so it has to be fixed text, a WHERE or a
// JOIN, with whatever comes from a request passed through `values`.
std::optional<Account> selectAccount(Connection& sql, const string& rest, Connection::Values values) {
  const auto rows =
      sql.rows<int64_t, string, string>("SELECT id, name, password_hash FROM accounts " + rest, values);
  if (rows.empty()) return std::nullopt;
  const auto& [id, name, passwordHash] = rows.front();
  return Account{id, name, passwordHash};
}

std::vector<Record> selectRecords(Connection& sql, const string& rest, Connection::Values values) {
  // The types here, the columns, the names in the loop and the members of RecordFields all have to
  // keep the same order. Five neighbours are int32_t, so swapping two of them would still compile
  // and mix up the values.
  const auto rows = sql.rows<string, int64_t, string, string, int32_t, int32_t, int32_t, int32_t, int32_t>(
      "SELECT object_id, account_id, name, date, high_score, icon, level, language, coins FROM records " +
          rest,
      values);
  std::vector<Record> records;
  records.reserve(rows.size());
  for (const auto& [objectId, owner, name, date, highScore, icon, level, language, coins] : rows) {
    records.push_back({objectId, owner, {name, date, highScore, icon, level, language, coins}});
  }
  return records;
}

void insertToken(Connection& sql, AccountId account, const StoredToken& token) {
  sql.execute("INSERT INTO tokens (hash, account_id, expires_at) VALUES ($1, $2, $3)",
              {token.hash, account, token.expiresAt});
}

int32_t bandOf(int32_t score) { return score / kBandWidth; }

// `records` is a change, not a total: the first record of a band inserts its row, later calls add
// to it, and -1 takes one away.
void addToBand(Connection& sql, int32_t band, int records) {
  sql.execute(
      "INSERT INTO score_bands (band, records) VALUES ($1, $2) "
      "ON CONFLICT (band) DO UPDATE SET records = score_bands.records + excluded.records",
      {band, records});
}

void moveBetweenBands(Connection& sql, int32_t from, int32_t to) {
  if (from == to) return;
  // The lower band first, or two moves in opposite directions would deadlock.
  const int gainOfLower = from < to ? -1 : 1;
  addToBand(sql, std::min(from, to), gainOfLower);
  addToBand(sql, std::max(from, to), -gainOfLower);
}

}  // namespace

void Store::check() {
  // The version itself is dropped. What counts is that the query runs, which takes both a
  // connection and the table.
  pool_.read([](Connection& sql) { return sql.value<int32_t>("SELECT version FROM schema_version"); });
}

bool Store::addAccount(const string& name, const string& passwordHash, const StoredToken& token) {
  return pool_.write([&](Connection& sql) {
    // On a taken name the statement returns no row, so `id` is empty and no token is written.
    // Checking and inserting in one statement means that of two sign-ups with the same name only
    // one succeeds.
    const auto id = sql.value<int64_t>(
        "INSERT INTO accounts (name, password_hash) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING RETURNING "
        "id",
        {name, passwordHash});
    if (id) insertToken(sql, *id, token);
    return id.has_value();
  });
}

std::optional<Account> Store::accountNamed(const string& name) {
  return pool_.read([&](Connection& sql) { return selectAccount(sql, "WHERE name = $1", {name}); });
}

void Store::addToken(AccountId account, const StoredToken& token) {
  try {
    pool_.write([&](Connection& sql) {
      // A token ends at the very second of expires_at: this deletes with <=, and the look-ups
      // accept only later times.
      sql.execute("DELETE FROM tokens WHERE expires_at <= $1", {token.issuedAt});
      insertToken(sql, account, token);
      return true;
    });
  } catch (const DatabaseError& failure) {
    // A damaged file is begun anew, and its tokens with it.
    if (!keepsUnstoredTokens_ || failure.fileDamaged()) throw;
    const std::lock_guard lock(unstoredMutex_);
    // Sweeping before each insertion keeps expired tokens from piling up in memory.
    std::erase_if(unstored_, [&](const auto& entry) { return entry.second.expiresAt <= token.issuedAt; });
    unstored_[token.hash] = {account, token.expiresAt};
  }
}

// Passes over an expired entry without erasing it; that is left to addToken.
std::optional<AccountId> Store::ownerOfUnstored(const string& tokenHash, int64_t now) {
  const std::lock_guard lock(unstoredMutex_);
  const auto found = unstored_.find(tokenHash);
  if (found == unstored_.end() || found->second.expiresAt <= now) return std::nullopt;
  return found->second.account;
}

std::optional<Account> Store::accountOfToken(const string& tokenHash, int64_t now) {
  // Finished before the read begins, so unstoredMutex_ is not held during a query. Only the token
  // can come from memory; the account is read from the database either way.
  const std::optional<AccountId> unstoredOwner = ownerOfUnstored(tokenHash, now);
  return pool_.read([&](Connection& sql) {
    if (unstoredOwner) return selectAccount(sql, "WHERE id = $1", {*unstoredOwner});
    return selectAccount(sql, "JOIN tokens ON account_id = id WHERE hash = $1 AND expires_at > $2",
                         {tokenHash, now});
  });
}

string Store::addRecord(const Record& record) {
  return pool_.write([&](Connection& sql) {
    const RecordFields& fields = record.fields;
    const auto added = sql.value<string>(
        "INSERT INTO records (object_id, account_id, name, date, high_score, icon, level, language, coins) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT (account_id) DO NOTHING RETURNING object_id",
        {record.objectId, record.owner, fields.name, fields.date, fields.highScore, fields.iconNum,
         fields.level, fields.language, fields.coins});
    // No row came back, so the owner already has a record. It is left untouched and was counted in
    // its band before, so the band must not grow again.
    if (!added)
      return sql.value<string>("SELECT object_id FROM records WHERE account_id = $1", {record.owner}).value();
    // Needs highScore to be set, or value() throws; Service::create makes sure of it through
    // readAllFields.
    addToBand(sql, bandOf(fields.highScore.value()), 1);
    return record.objectId;
  });
}

Store::Update Store::updateRecord(const string& objectId, AccountId writer, const RecordFields& changes) {
  return pool_.write([&](Connection& sql) {
    // The old score must hold until its band is left. SQLite's transaction has locked everything already.
    const string lock = sql.isSqlite() ? "" : " FOR UPDATE";
    const auto found = sql.rows<int64_t, int32_t>(
        "SELECT account_id, high_score FROM records WHERE object_id = $1" + lock, {objectId});
    if (found.empty()) return Update::kNoSuchRecord;
    const auto [owner, oldScore] = found.front();
    if (owner != writer) return Update::kNotTheOwner;

    // An empty optional arrives as NULL, and COALESCE then keeps the old value. The name is not
    // among the columns, so a name in `changes` would have no effect.
    sql.execute(
        "UPDATE records SET date = COALESCE($1, date), high_score = COALESCE($2, high_score), "
        "icon = COALESCE($3, icon), level = COALESCE($4, level), language = COALESCE($5, language), "
        "coins = COALESCE($6, coins) WHERE object_id = $7",
        {changes.date, changes.highScore, changes.iconNum, changes.level, changes.language, changes.coins,
         objectId});
    // Without a new score both bands are the same and nothing moves.
    moveBetweenBands(sql, bandOf(oldScore), bandOf(changes.highScore.value_or(oldScore)));
    return Update::kDone;
  });
}

std::vector<Record> Store::recordsWithId(const string& objectId) {
  return pool_.read([&](Connection& sql) { return selectRecords(sql, "WHERE object_id = $1", {objectId}); });
}

std::vector<Record> Store::bestRecords(int limit) {
  return pool_.read(
      [&](Connection& sql) { return selectRecords(sql, "ORDER BY high_score DESC, id LIMIT $1", {limit}); });
}

// Counting through the index visits every better player. The bands leave only those of the score's own
// band to visit. It is one statement so that both halves see the same moment.
int64_t Store::countAbove(int32_t score) {
  const int32_t band = bandOf(score);
  // If kBandWidth were 1000, a score of 2500 would lie in band 2, which ends at 2999. The sum
  // would then take bands 3 and up, and the count only the scores from 2501 to 2999.
  const int32_t topOfBand = band * kBandWidth + (kBandWidth - 1);
  return pool_.read([&](Connection& sql) {
    return sql
        .value<int64_t>(
            "SELECT (SELECT COALESCE(SUM(records), 0) FROM score_bands WHERE band > $1) + "
            "(SELECT COUNT(*) FROM records WHERE high_score > $2 AND high_score <= $3)",
            {band, score, topOfBand})
        .value();
  });
}

}  // namespace quill::backend
