/*
 * Times ranking queries on a large SQLite table: counting the records above a score through the
 * store, the same count in plain SQL, and fetching the best thirty. One database, filled from a
 * script on first use, serves every benchmark here, and the plain count is the reference that the
 * store's answer must match.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "backend/store.h"
#include "support/temp_folder.h"

namespace quill::test {
namespace {

constexpr std::int32_t kWorstScore = 0;

/// A SQLite file with a million records.
struct Ranking {
  Ranking() {
    store.check();
    std::ifstream script(QUILL_BENCHMARK_FOLDER "/million_records.sql");
    sql.execute("PRAGMA cache_size = -262144");  // Only to fill it faster.
    // The script is cut at every semicolon, so no statement may hold one, even inside a string.
    // Skipping whitespace first keeps a final newline from becoming an empty statement.
    for (std::string statement; std::getline(script >> std::ws, statement, ';');) sql.execute(statement);
    sql.rows<std::int32_t>("PRAGMA wal_checkpoint(TRUNCATE)");
  }

  std::int64_t countByIndexScan(std::int32_t score) {
    return sql.value<std::int64_t>("SELECT COUNT(*) FROM records WHERE high_score > $1", {score}).value();
  }

  TempFolder folder;
  backend::DatabaseUrl url = backend::DatabaseUrl::sqlite(folder.path() / "ranking.sqlite");
  backend::Store store{url};
  backend::Connection sql{url};
};

Ranking& ranking() {
  static Ranking filledOnce;
  return filledOnce;
}

void count(benchmark::State& state) {
  backend::Store& store = ranking().store;
  const std::int64_t expected = ranking().countByIndexScan(kWorstScore);
  // Zero also means that nothing was filled in, as when the script cannot be opened. After an
  // error the loop below runs no iteration.
  if (expected == 0 || store.countAbove(kWorstScore) != expected) state.SkipWithError("The count is wrong");
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(store.countAbove(kWorstScore));
}

/// What the count would cost without the bands.
void countByIndexScan(benchmark::State& state) {
  Ranking& records = ranking();
  for ([[maybe_unused]] auto iteration : state)
    benchmark::DoNotOptimize(records.countByIndexScan(kWorstScore));
}

void top30(benchmark::State& state) {
  backend::Store& store = ranking().store;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(store.bestRecords(30));
}

BENCHMARK(count)->Name("Rank/Count")->Unit(benchmark::kMillisecond);
BENCHMARK(countByIndexScan)->Name("Rank/CountByIndexScan")->Unit(benchmark::kMillisecond);
BENCHMARK(top30)->Name("Rank/Top30")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill::test
