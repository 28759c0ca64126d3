// Random play over all screens. tools/monkey.sh runs it for longer.

#include "game/monkey/monkey.h"

#include <gmock/gmock.h>

#include <iostream>

#include "support/environment.h"

namespace quill::test {
namespace {

constexpr long kFramesPerSeed = 50'000;

/// Plays one seed after another, from the first, until there have been that many frames or `done` holds.
void letLoose(Tracks& tracks, int firstSeed, long frames, const std::function<bool()>& done) {
  for (int seed = firstSeed; frames > 0 && !done(); ++seed) {
    std::cout << "seed " << seed << std::endl;
    Monkey monkey(seed, tracks);
    try {
      for (; monkey.frame() < kFramesPerSeed && frames > 0; --frames) monkey.step();
    } catch (const std::exception& broken) {
      ADD_FAILURE() << "seed " << seed << ", frame " << monkey.frame() << ": " << broken.what();
      frames -= kFramesPerSeed - monkey.frame();
    }
  }
  std::cout << tracks.summary();
}

TEST(Monkey, GetsEverywhereAndBreaksNothing) {
  Tracks tracks;
  letLoose(tracks, 1, 20 * kFramesPerSeed, [&] { return tracks.missing().empty() || HasFailure(); });
  if (HasFailure()) return;
  EXPECT_THAT(tracks.missing(), testing::IsEmpty());
}

TEST(Monkey, DISABLED_BreaksNothingInALongRun) {
  Tracks tracks;
  letLoose(tracks, numberFromEnvironment("QUILL_MONKEY_SEED", 1),
           numberFromEnvironment("QUILL_MONKEY_FRAMES", kFramesPerSeed), [] { return false; });
  std::cout << "not reached: " << testing::PrintToString(tracks.missing()) << '\n';
}

}  // namespace
}  // namespace quill::test
