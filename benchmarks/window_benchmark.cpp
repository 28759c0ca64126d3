// The real window, on a display of its own and with the software renderer: its first frame, what every screen
// takes to show, and the memory that all of it needs.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <list>
#include <numeric>

#include "data/language.h"
#include "host/asset_folder.h"
#include "host/audio/mixer_output.h"
#include "host/audio/sound_file.h"
#include "host/memory.h"
#include "host/window/window.h"
#include "one_game.h"
#include "screen_name.h"
#include "stopwatch.h"
#include "support/player.h"
#include "support/real_program.h"
#include "support/tour.h"
#include "support/virtual_display.h"

namespace quill::test {
namespace {

constexpr ScreenSize kDisplay{640, 1100};

/// As on a first start, the driver has kept no shader from earlier.
void firstFrame(benchmark::State& state) {
  const VirtualDisplay display(kDisplay.width, kDisplay.height);
  const auto lit = [&] {
    const Pixel middle = display.picture().at(kDisplay.width / 2, kDisplay.height / 2);
    return middle.r + middle.g + middle.b > 0;
  };
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder home;
    while (lit()) continue;
    const Stopwatch clock;
    Daemon game(programCommand(home.path(), {display.variable(), "XDG_CACHE_HOME=" + home.path().string()}));
    game.waitUntil(lit);
    state.SetIterationTime(clock.milliseconds() / 1000);
  }
}

/// The game's window in this process, showing the harness's game, with the game's allocator.
class Showroom {
 public:
  Showroom() {
    returnLargeBlocks();
    const std::string variable = display_.variable();
    setenv("DISPLAY", variable.substr(variable.find('=') + 1).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
    window_.emplace();
  }

  void show(const Game& game) {
    game.scene().draw(list_);
    window_->show(list_);
  }

 private:
  VirtualDisplay display_{kDisplay.width, kDisplay.height};
  TempFolder cache_;
  std::optional<Window> window_;
  DrawList list_;
};

/// From listing a frame to having it on the display, for every third frame of the tour.
void screens(benchmark::State& state) {
  constexpr double kFrameBudget = 1000.0 / 60;
  Showroom room;
  std::map<std::string, std::vector<double>> times;
  const FrameRunner show = [&](Game& game) {
    game.engine().step();
    const std::string screen = screenOf(game);
    // The renderer warms up over the loading scene's frames, and needs them all.
    if (game.engine().frame() % 3 != 0 && screen != kNoScreen) return;
    const Stopwatch clock;
    room.show(game);
    times[screen].push_back(clock.milliseconds());
  };
  for ([[maybe_unused]] auto iteration : state) {
    walkTour(
        kEnglish, GameOptions().screen, [](const std::string&, const Game&) {}, show);
  }

  fmt::print("{:12}{:>8}{:>9}{:>9}{:>9}{:>14}\n", "ms to show", "frames", "median", "99 %", "worst",
             "over 16.7 ms");
  for (auto& [screen, all] : times) {
    std::ranges::sort(all);
    fmt::print("{:12}{:8}{:9.1f}{:9.1f}{:9.1f}{:14}\n", screen, all.size(), all[all.size() / 2],
               all[all.size() * 99 / 100], all.back(),
               all.end() - std::ranges::upper_bound(all, kFrameBudget));
  }
}

enum class Idle { kTitle, kResult };

/// A screen that waits for the player, in the real window at sixty frames a second: the CPU time of a frame,
/// and the share of a core that it keeps busy.
void idle(benchmark::State& state, Idle screen) {
  constexpr int kSettleFrames = 600;
  Showroom room;
  Game game;
  registerByTouch(game);
  if (screen == Idle::kResult) playOneGame(game);
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    game.step();
    room.show(game);
  }
  const Stopwatch cpu(CLOCK_PROCESS_CPUTIME_ID);
  for ([[maybe_unused]] auto iteration : state) {
    game.step();
    room.show(game);
  }
  state.counters["cores"] = cpu.milliseconds() / 1000 / (double(state.iterations()) * kFrameTime);
}

/// The most that this process has held in memory, its share of libraries, fonts and sounds included.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

/// The harness plays no sound. This stands in for the most that the mixer keeps: the longest piece of music
/// and the ambient loop, heard to their ends, and more than `MixerOutput::kMostBytesHeard` of effects.
std::list<SoundFile> heardSounds() {
  std::list<SoundFile> sounds;
  for (const std::string name : {"mainBGM", "kankyo", "Grade1", "Grade2", "Grade3", "Grade4"}) {
    const auto samples = sounds.emplace_back(assetFolder() / "sounds" / (name + ".wav")).samples();
    benchmark::DoNotOptimize(std::accumulate(samples.begin(), samples.end(), 0L));
  }
  return sounds;
}

/// The tour in one language after the other, in one window. Run it alone: it measures the whole process.
void memory(benchmark::State& state) {
  Showroom room;
  const MixerOutput mixer(assetFolder() / "sounds");
  const auto sounds = heardSounds();
  // All of the first frames, over which the renderer warms up.
  const FrameRunner showSome = [&](Game& game) {
    game.engine().step();
    if (game.engine().frame() % 200 == 0 || game.engine().frame() < 60) room.show(game);
  };
  for ([[maybe_unused]] auto iteration : state) {
    for (int language = 0; language < kLanguageCount; ++language) {
      walkTour(
          language, GameOptions().screen, [&](const std::string&, const Game& game) { room.show(game); },
          showSome);
      if (language == kEnglish) state.counters["peak_MB_in_English"] = peakMegabytes();
    }
  }
  state.counters["peak_MB"] = peakMegabytes();
}

BENCHMARK(firstFrame)
    ->Name("Window/FirstFrame")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(screens)->Name("Window/Screens")->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idle, title, Idle::kTitle)
    ->Name("Window/Idle/Title")
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle, result, Idle::kResult)
    ->Name("Window/Idle/Result")
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memory)->Name("Window/Memory")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quill::test
