// Whole sessions without a window: their longest frame of logic, and what grows from game to game.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "host/render/offscreen.h"
#include "host/save/save_file.h"
#include "one_game.h"
#include "screen_name.h"
#include "stopwatch.h"
#include "support/player.h"
#include "support/tour.h"

namespace quill::test {
namespace {

/// Steps frames, and remembers the longest.
class LogicTimer {
 public:
  void step(Game& game) {
    const long writes = game.saves().writes();
    const Stopwatch wall;
    const Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    game.engine().step();
    const double cpuTime = cpu.milliseconds();
    const double wallTime = wall.milliseconds();
    const long written = game.saves().writes() - writes;

    ++frames_;
    mostWrites_ = std::max(mostWrites_, written);
    for (const auto& [worst, time] : {std::pair(&cpu_, cpuTime), std::pair(&wall_, wallTime)}) {
      if (time <= worst->time) continue;
      *worst = {time, fmt::format("frame {}, {}{}", game.engine().frame(), screenOf(game),
                                  written > 0 ? ", saving" : "")};
    }
  }

  void report(benchmark::State& state) const {
    state.counters["frames"] = double(frames_);
    state.counters["most_writes"] = double(mostWrites_);
    state.SetLabel(fmt::format("worst frame: CPU {:.1f} ms ({}); wall {:.1f} ms ({})", cpu_.time, cpu_.place,
                               wall_.time, wall_.place));
  }

 private:
  struct Worst {
    double time = 0;
    std::string place;
  };

  Worst cpu_;
  Worst wall_;
  long frames_ = 0;
  long mostWrites_ = 0;
};

/// Every screen from the first start on, and a new player's first game, after which all the gems level up.
void logic(benchmark::State& state) {
  LogicTimer timer;
  const FrameRunner timed = [&](Game& game) { timer.step(game); };
  for ([[maybe_unused]] auto iteration : state) {
    walkTour(
        kEnglish, GameOptions().screen, [](const std::string&, const Game&) {}, timed);
    Game game({.runFrame = timed});
    registerByTouch(game);
    playOneGame(game);
  }
  timer.report(state);
}

long objectsUnder(const GameObject& object) {
  long count = 0;
  for (const auto& child : object.children()) count += 1 + objectsUnder(*child);
  return count;
}

/// Game after game of one player, drawn now and then.
void growth(benchmark::State& state) {
  constexpr int kGames = 200;
  constexpr int kFramesToAPicture = 1500;
  constexpr double kMegabyte = 1e6;
  LogicTimer timer;
  OffscreenRenderer renderer;
  DrawList list;
  Game game({.runFrame = [&](Game& running) {
    timer.step(running);
    if (running.engine().frame() % kFramesToAPicture != 0) return;
    running.scene().draw(list);
    renderer.draw(list);
  }});
  registerByTouch(game);

  for ([[maybe_unused]] auto iteration : state) {
    for (int played = 1; played <= kGames; ++played) {
      playOneGame(game);
      if (played != 1 && played % 25 != 0) continue;
      game.runFor(5);
      const struct mallinfo2 heap = mallinfo2();
      fmt::print(
          "after game {:3}: {} objects, heap {:.1f} MB, of that texts {:.1f} MB and sprites {:.1f} MB\n",
          played, objectsUnder(game.scene().root()), double(heap.uordblks + heap.hblkhd) / kMegabyte,
          double(renderer.renderer().texts().bytes()) / kMegabyte,
          double(renderer.renderer().sprites().bytes()) / kMegabyte);
    }
  }
  timer.report(state);
}

// The session is the same each time, so a worst frame that moves about was the machine's doing.
BENCHMARK(logic)->Name("Session/Logic")->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(growth)->Name("Session/Growth")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quill::test
