/*
 * Plays sounds through the real mixer and checks what reached the device, mostly by reading back
 * the samples SDL's disk driver wrote. A test starts voices, waits until the recording has grown
 * by some seconds, and then closes the mixer to read it whole, so nothing can be asked of the
 * mixer after that. Expected values come from the sound files themselves. Two tests reopen the
 * mixer with another driver, as they ask about voices or the log and not about samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "host/asset_folder.h"
#include "host/audio/mixer_output.h"
#include "host/audio/sound_file.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace quill::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Looks every 2 ms for up to 30 s. The condition is tried before the clock, so one that already
// holds returns at once.
bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

/// The real mixer on SDL's disk driver, which writes what a loudspeaker would get into a file.
class Mixer : public testing::Test {
 protected:
  // The variables must be set before the mixer is built, as SDL reads them when it opens the
  // device.
  Mixer() {
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    open("disk");
  }
  ~Mixer() override { unsetenv("SDL_AUDIODRIVER"); }

  void open(const char* driver, const std::filesystem::path& sounds = assetFolder() / "sounds") {
    mixer.reset();
    setenv("SDL_AUDIODRIVER", driver, 1);
    mixer.emplace(sounds);
  }

  VoiceId play(std::string_view name, const Playback& playback = {}) {
    return mixer->play(mixer->load(name), playback);
  }

  /// Waits until the device has taken `seconds` more of sound.
  void listen(double seconds) const {
    // Counted from the size at the time of the call, so that calls in a row add up. The assertion
    // leaves this method alone on a timeout; the test itself goes on.
    const auto wanted = file_size(recording_) + seconds * kSampleRate * kStereo * sizeof(std::int16_t);
    ASSERT_TRUE(eventually([&] { return file_size(recording_) >= wanted; }));
  }

  /// Closes the mixer and returns all that it played.
  Samples heard() {
    // The mixer goes first, so that the recording is complete and its size no longer changes
    // between the calls below.
    mixer.reset();
    Samples samples(file_size(recording_) / sizeof(std::int16_t));
    std::ifstream(recording_, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), file_size(recording_));
    return samples;
  }

  static Samples rendered(const std::string& name) {
    const SoundFile file(assetFolder() / "sounds" / (name + ".wav"));
    return {file.samples().begin(), file.samples().end()};
  }

  static int peak(const Samples& samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // Negated as an int, since 32768, the opposite of the lowest sample, does not fit into 16
    // bits. The samples must not be empty.
    return std::max<int>(-*low, *high);
  }

  static Samples audible(Samples samples) {
    // Takes out zeros within a sound too, so both sides of a comparison have to pass through here.
    std::erase(samples, 0);
    return samples;
  }

  TempFolder folder;
  // Declared after the folder and so destroyed before it, while the recording still has its place.
  std::optional<MixerOutput> mixer;

 private:
  std::filesystem::path recording_ = folder.path() / "heard.raw";
};

TEST_F(Mixer, LoopsSampleForSampleWithoutAGap) {
  const VoiceId voice = play("levelGageSE", {.loop = true});
  listen(0.4);
  EXPECT_TRUE(mixer->alive(voice));

  const Samples once = rendered("levelGageSE");
  Samples thrice;
  // Three rounds make two seams, and a single sample lost or added at either makes the search
  // fail.
  for (int round = 0; round < 3; ++round) thrice.insert(thrice.end(), once.begin(), once.end());
  const Samples output = heard();
  EXPECT_NE(std::search(output.begin(), output.end(), thrice.begin(), thrice.end()), output.end());
}

TEST_F(Mixer, APausedVoiceWaitsAndGoesOnWhereItWas) {
  // SDL_mixer marks a pause with the time, so one in the first millisecond of the program is none.
  listen(0.05);
  const VoiceId voice = play("select");
  mixer->setPaused(voice, true);
  listen(0.7);
  EXPECT_TRUE(mixer->alive(voice));
  mixer->setPaused(voice, false);
  ASSERT_TRUE(eventually([&] { return !mixer->alive(voice); }));
  listen(0.1);
  // Without zeros the silence of the pause drops out, so equality means that no sample was skipped
  // or played twice.
  EXPECT_EQ(audible(heard()), audible(rendered("select")));
}

TEST_F(Mixer, AVoiceFollowsItsOwnVolumeAndItsOwnBus) {
  mixer->setBusVolume(Bus::kEffects, 0.5f);
  mixer->setBusVolume(Bus::kMusic, 0);
  play("zoneBGM", {.bus = Bus::kMusic, .loop = true});
  play("touch", {.volume = 0.5f});
  listen(0.3);
  // Half the bus times half the voice is a quarter, give or take 1 for rounding. Music on its
  // silent bus must add nothing to the peak.
  EXPECT_NEAR(peak(heard()), peak(rendered("touch")) / 4.0, 1);
}

TEST_F(Mixer, StoppingAndTurningDownSilenceWhatAlreadyPlays) {
  const VoiceId stopped = play("touch", {.loop = true});
  const VoiceId turnedDown = play("merge", {.loop = true});
  play("zoneBGM", {.bus = Bus::kMusic, .loop = true});
  listen(0.1);
  mixer->stop(stopped);
  mixer->setVolume(turnedDown, 0);
  mixer->setBusVolume(Bus::kMusic, 0);
  EXPECT_FALSE(mixer->alive(stopped));
  EXPECT_TRUE(mixer->alive(turnedDown));
  listen(0.6);

  const Samples output = heard();
  EXPECT_GT(peak(output), 1000);
  // The last quarter of a second in both channels. It lies well after the change, past what the
  // device had already buffered.
  EXPECT_EQ(peak({output.end() - kSampleRate / 4 * kStereo, output.end()}), 0);
}

TEST_F(Mixer, APileOfBlastsIsTurnedDownInsteadOfClipped) {
  for (int copy = 0; copy < MixerOutput::kMaxCopies; ++copy) {
    for (const char* name : {"gemSkill0SE", "gemSkill1SE", "gemSkill3SE", "zoneFire_lSE", "brokeSE"})
      play(name);
  }
  listen(0.5);
  const Samples output = heard();
  // Reaching the ceiling exactly shows that the limiter had work to do and let nothing through
  // above it.
  EXPECT_EQ(peak(output), Limiter::kCeiling);
  const auto flattened =
      std::count_if(output.begin(), output.end(), [](int s) { return std::abs(s) == Limiter::kCeiling; });
  // Clipping would press long runs of samples flat against the ceiling, where a lowered volume
  // leaves few.
  EXPECT_LT(flattened, 300);
}

TEST_F(Mixer, TheOldestEffectGivesWayAndMusicNever) {
  const VoiceId music = play("mainBGM", {.bus = Bus::kMusic, .loop = true});
  // Long sounds, so that none ends by itself.
  std::vector<VoiceId> copies;
  copies.reserve(MixerOutput::kMaxCopies + 1);
  for (int copy = 0; copy <= MixerOutput::kMaxCopies; ++copy) copies.push_back(play("titleMusic"));
  EXPECT_FALSE(mixer->alive(copies[0]));
  EXPECT_TRUE(mixer->alive(copies[1]));

  // Music and the copies hold 1 + kMaxCopies channels. Counting from there up to kChannels
  // inclusive starts one sound more than there are free channels, so one effect has to go.
  for (int busy = 1 + MixerOutput::kMaxCopies; busy <= ChannelSum::kChannels; ++busy)
    play("kankyo", {.loop = true});
  EXPECT_FALSE(mixer->alive(copies[1]));
  EXPECT_TRUE(mixer->alive(copies[2]));
  EXPECT_TRUE(mixer->alive(music));

  // The channel has a new voice, which the old id does not reach.
  const VoiceId newest = play("resultMusic");
  // This id is stale by now: with every channel taken, the newest sound pushed out the oldest
  // effect left.
  mixer->stop(copies[2]);
  EXPECT_TRUE(mixer->alive(newest));
}

TEST_F(Mixer, WithoutADeviceSoundsStillRunTheirCourse) {
  open("no-such-driver");
  const VoiceId music = play("titleMusic", {.bus = Bus::kMusic, .loop = true});
  const VoiceId effect = play("touch");
  EXPECT_TRUE(eventually([&] { return !mixer->alive(effect); }));
  EXPECT_TRUE(mixer->alive(music));
}

TEST_F(Mixer, AMissingOrDamagedSoundIsLoggedOnceAndPlaysNothing) {
  for (const char* name : {"whole.wav", "cut.wav"})
    copy_file(assetFolder() / "sounds/touch.wav", folder.path() / name);
  // The header still promises more sound than the 1000 bytes hold.
  resize_file(folder.path() / "cut.wav", 1000);
  std::ofstream(folder.path() / "empty.wav").close();
  open("dummy", folder.path());

  EXPECT_EQ(mixer->load("whole"), mixer->load("whole"));
  for (const std::string name : {"unknown", "cut", "empty"}) {
    testing::internal::CaptureStderr();
    // Each round loads twice, once directly and once within play, so four tries in all must leave
    // a single line.
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(mixer->load(name), SoundId::kNone) << name;
      EXPECT_EQ(play(name), VoiceId::kNone) << name;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(name + ".wav"), std::string::npos) << log;
  }
  EXPECT_NE(play("whole"), VoiceId::kNone);
}

}  // namespace
}  // namespace quill::test
