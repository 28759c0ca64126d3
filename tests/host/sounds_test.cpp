// What the build rendered, measured: nobody has to listen to find a silent, clipped or clicking sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "host/asset_folder.h"
#include "host/audio/sound_file.h"

namespace quill::test {
namespace {

using Samples = std::span<const std::int16_t>;

const std::set<std::string> kMusic{"titleMusic", "mainBGM", "zoneBGM", "resultMusic", "collectionMusic"};
const std::string kAmbience = "kankyo";

// Whole frames are counted before the channels are multiplied in, so a span of this length does
// not end between the two channels of a frame.
std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate) * kStereo; }
// Full scale is 0 and half of it about -6. Silence gives minus infinity, which meets any upper
// limit and fails any lower one.
double decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

// The samples must not be empty, as both ends are dereferenced. The lowest sample is negated as an
// int, so -32768 becomes 32768 instead of overflowing.
double peak(Samples samples) {
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  return decibels(std::max<int>(-*low, *high));
}

double level(Samples samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return decibels(std::sqrt(energy / samples.size()));
}

/// The levels of the quietest and the loudest stretch of `seconds`.
std::pair<double, double> levelRange(Samples samples, double seconds) {
  // A sound shorter than the window is measured as one stretch. Otherwise a last stretch that does
  // not fill a window is left out: 0.25 seconds in windows of 0.1 give two levels.
  const std::size_t window = std::min(samplesIn(seconds), samples.size());
  std::set<double> levels;
  for (std::size_t at = 0; at + window <= samples.size(); at += window)
    levels.insert(level(samples.subspan(at, window)));
  return {*levels.begin(), *levels.rbegin()};
}

TEST(Sounds, EffectsStartAtOnceAreEvenlyLoudAndDieAway) {
  int effects = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assetFolder() / "sounds")) {
    const std::string name = entry.path().stem();
    if (entry.path().extension() != ".wav" || kMusic.contains(name) || name == kAmbience) continue;
    SCOPED_TRACE(name);
    ++effects;
    const SoundFile file(entry.path());
    const Samples samples = file.samples();
    const double loudest = levelRange(samples, 0.1).second;
    EXPECT_LT(peak(samples), -1.5);
    EXPECT_GT(loudest, -32);
    EXPECT_LT(loudest, -11);
    // 24 decibels are a factor of about 16 in amplitude, so a soft attack passes but leading
    // silence does not.
    EXPECT_GT(peak(samples.first(samplesIn(0.02))), peak(samples) - 24) << "starts late";
    // -60 decibels are a thousandth of full scale: the last millisecond must stay within about 33
    // of 32768.
    EXPECT_LT(peak(samples.last(samplesIn(0.001))), -60) << "is cut off";
  }
  // Without this, a folder with no effects in it would pass.
  EXPECT_GT(effects, 0);
}

TEST(Sounds, LoopsAreLongEvenAndJoinWithoutAClickOrAGap) {
  std::set<std::string> loops = kMusic;
  loops.insert(kAmbience);
  for (const std::string& name : loops) {
    SCOPED_TRACE(name);
    const SoundFile file(assetFolder() / "sounds" / (name + ".wav"));
    const Samples samples = file.samples();
    // Fatal, because the seam check below reads backwards from the end.
    ASSERT_GE(samples.size(), samplesIn(30));
    EXPECT_LT(peak(samples), -1.5);
    EXPECT_NEAR(level(samples), name == kAmbience ? -36 : -24, 3);
    EXPECT_GT(levelRange(samples, 0.25).first, level(samples) - 14) << "has a hole";

    // The waveform bends no more across the seam than it does just before it.
    const std::size_t end = samples.size();
    // The second difference within one channel: going back by kStereo reaches the same channel one
    // frame earlier. The remainder wraps only the newest sample, so `end` and `end + 1` stand for
    // the first sample of each channel, following the last two frames.
    const auto bend = [&](std::size_t at) {
      return std::abs(samples[at % end] - 2 * samples[at - kStereo] + samples[at - 2 * kStereo]);
    };
    int usual = 0;
    for (std::size_t at = end - samplesIn(0.01); at < end; ++at) usual = std::max(usual, bend(at));
    EXPECT_LE(std::max(bend(end), bend(end + 1)), usual);
  }
}

}  // namespace
}  // namespace quill::test
