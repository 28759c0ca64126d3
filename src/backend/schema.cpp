#include "backend/schema.h"

#include "backend/connection.h"

namespace quill::backend {
namespace {

constexpr std::int32_t kSchemaVersion = 1;
/// Any number that nothing else on the PostgreSQL server locks.
constexpr std::int64_t kSchemaLock = 0x5175696C6C;

void createTables(Connection& sql) {
  const std::string risingId =
      sql.isSqlite() ? "id INTEGER PRIMARY KEY" : "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";

  sql.execute("CREATE TABLE accounts (" + risingId + R"(,
      name          TEXT NOT NULL UNIQUE,
      password_hash TEXT NOT NULL))");

  sql.execute(R"(CREATE TABLE tokens (
      hash       TEXT PRIMARY KEY,
      account_id BIGINT NOT NULL REFERENCES accounts (id),
      expires_at BIGINT NOT NULL))");
  sql.execute("CREATE INDEX tokens_by_expiry ON tokens (expires_at)");

  sql.execute("CREATE TABLE records (" + risingId + R"(,
      object_id  TEXT NOT NULL UNIQUE,
      account_id BIGINT NOT NULL UNIQUE REFERENCES accounts (id),
      name       TEXT NOT NULL,
      date       TEXT NOT NULL,
      high_score INTEGER NOT NULL,
      icon       INTEGER NOT NULL,
      level      INTEGER NOT NULL,
      language   INTEGER NOT NULL,
      coins      INTEGER NOT NULL))");
  sql.execute("CREATE INDEX records_by_rank ON records (high_score DESC, id)");

  sql.execute(R"(CREATE TABLE score_bands (
      band    INTEGER PRIMARY KEY,
      records INTEGER NOT NULL))");

  sql.execute("CREATE TABLE schema_version (version INTEGER NOT NULL)");
  sql.execute("INSERT INTO schema_version VALUES ($1)", {kSchemaVersion});
}

bool hasTables(Connection& sql) {
  const char* query =
      sql.isSqlite()
          ? "SELECT 1 FROM sqlite_master WHERE name = 'schema_version'"
          : "SELECT 1 FROM pg_tables WHERE tablename = 'schema_version' AND schemaname = current_schema()";
  return sql.value<std::int32_t>(query).has_value();
}

std::int32_t storedVersion(Connection& sql) {
  return sql.value<std::int32_t>("SELECT version FROM schema_version").value_or(0);
}

/// Returns the version of the tables, which another server may have made a moment ago.
std::int32_t createUnlessThere(Connection& sql) {
  return sql.transaction([&] {
    if (!sql.isSqlite()) sql.execute("SELECT pg_advisory_xact_lock($1)", {kSchemaLock});
    if (!hasTables(sql)) createTables(sql);
    return storedVersion(sql);
  });
}

}  // namespace

void ensureSchema(Connection& connection) {
  // Looking first spares the usual case the write lock.
  const std::int32_t version =
      hasTables(connection) ? storedVersion(connection) : createUnlessThere(connection);
  if (version != kSchemaVersion) {
    throw DatabaseError("the tables are of version " + std::to_string(version) + ", which is unknown here");
  }
}

}  // namespace quill::backend
