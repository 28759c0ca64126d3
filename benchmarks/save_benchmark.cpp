/*
 * Times saving and loading a game: a commit with one value changed, a commit that repeats what is
 * already saved, and a load, beside a bare file replacement as the floor. Each benchmark has a
 * temporary folder of its own, in which a whole game is committed once before the timed loop
 * starts.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include "data/initial_game.h"
#include "data/save_keys.h"
#include "host/save/save_file.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

namespace quill::test {
namespace {

bool isWhole(const SaveValues& values) { return readSavedGame(values).has_value(); }

/// A folder with a whole saved game in it.
struct Saved {
  Saved() {
    saves.load(isWhole);
    saves.commit(wholeGameValues(game));
  }

  // Declared before `saves`, so that the folder exists first and is destroyed last.
  TempFolder folder;
  SavedGame game = initialGame({}, {});
  SaveFile saves{folder.path(), "password"};
};

void commit(benchmark::State& state) {
  Saved saved;
  for ([[maybe_unused]] auto iteration : state) {
    // A new amount each time, so that no commit repeats the one before.
    ++saved.game.QuillCoins;
    saved.saves.commit(playerValues(saved.game));
  }
}
BENCHMARK(commit)->Name("Save/Commit")->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What no durable commit can beat: the same bytes written, flushed and renamed, and the folder flushed.
void durableWriteFloor(benchmark::State& state) {
  const Saved saved;
  const std::filesystem::path file = saved.folder.path() / "data1";
  const std::filesystem::path draft = saved.folder.path() / "draft";
  const std::string bytes = readBytes(file);
  const FileDescriptor folder(saved.folder.path(), O_RDONLY);
  for ([[maybe_unused]] auto iteration : state) {
    {
      // The inner scope closes the draft before it is renamed over the old file.
      const FileDescriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
      out.write(bytes);
      out.flush();
    }
    std::filesystem::rename(draft, file);
    // Flushing the file does not cover its new name: the rename is an entry in the folder, which
    // needs its own flush.
    folder.flush();
  }
}
BENCHMARK(durableWriteFloor)->Name("Save/DurableWriteFloor")->UseRealTime()->Unit(benchmark::kMicrosecond);

void commitOfNoChange(benchmark::State& state) {
  Saved saved;
  for ([[maybe_unused]] auto iteration : state) saved.saves.commit(gemValues(saved.game, 0));
}
BENCHMARK(commitOfNoChange)->Name("Save/CommitOfNoChange")->UseRealTime()->Unit(benchmark::kMicrosecond);

void load(benchmark::State& state) {
  Saved saved;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(saved.saves.load(isWhole));
}
BENCHMARK(load)->Name("Save/Load")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill::test
