// The real program, played with the mouse by someone who only sees its window. What a button looks like, and
// where it is, comes from a twin: the same game without a window, taken through the same steps.
// The screens that were seen are left in first-evening/, beside the program.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "app/built_settings.h"
#include "data/save_keys.h"
#include "host/save/save_file.h"
#include "platform/graphics/camera.h"
#include "platform/ui/touch_router.h"
#include "support/player.h"
#include "support/real_program.h"
#include "support/screenshot.h"
#include "support/scripted_player.h"
#include "support/virtual_display.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The window opens in the middle of a display that is this much larger on each side.
constexpr int kMargin = 40;
constexpr glm::ivec2 kWindow{576, 1024};

Vec3 colourOf(Pixel pixel) { return {pixel.r, pixel.g, pixel.b}; }

/// A patch of the twin's picture. Sparkles and pulses never come out the same twice, so it is told by its
/// pattern of light and dark, and by its overall brightness.
class Landmark {
 public:
  Landmark(const Game& twin, std::string_view path, glm::ivec2 reach)
      : name_(path),
        middle_(twin.scene().camera().worldToScreen(twin.object(path).worldPosition())),
        reach_(reach) {
    DrawList list;
    twin.scene().draw(list);
    wanted_ = levels(render(list), 0);
  }

  const std::string& name() const { return name_; }
  Vec2 middle() const { return middle_; }

  float likeness(const Bitmap& screen) const {
    const std::vector<float> found = levels(screen, kMargin);
    const auto mean = [](const auto& all) { return std::reduce(all.begin(), all.end()) / float(all.size()); };
    const Vec2 means{mean(wanted_), mean(found)};
    Vec2 spread{1, 1};
    float shared = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const Vec2 off = Vec2(wanted_[i], found[i]) - means;
      spread += off * off;
      shared += off.x * off.y;
    }
    const bool asBright = std::abs(means.x - means.y) < 0.2f * means.x;
    return asBright ? shared / std::sqrt(spread.x * spread.y) : 0;
  }
  bool isOn(const Bitmap& screen) const { return likeness(screen) > 0.8f; }

 private:
  std::vector<float> levels(const Bitmap& picture, int margin) const {
    const glm::ivec2 low = glm::max(middle_ - reach_, 0) + margin;
    const glm::ivec2 high = glm::min(middle_ + reach_, kWindow) + margin;
    std::vector<float> all;
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) all.push_back(glm::length(colourOf(picture.at(x, y))));
    }
    return all;
  }

  std::string name_;
  glm::ivec2 middle_;
  glm::ivec2 reach_;
  std::vector<float> wanted_;
};

/// The three places in a row, `pitch` apart, around `middle` that look most like gems of one colour.
std::array<Vec2, 3> likeliestRun(const Bitmap& screen, Vec2 middle, float pitch) {
  constexpr int kDirections = 18;
  const auto around = [](int direction) {
    const float angle = glm::two_pi<float>() * float(direction) / kDirections;
    return Vec2(std::cos(angle), std::sin(angle));
  };
  const auto colourAt = [&](Vec2 place) {
    Vec3 sum(1);
    for (int direction = 0; direction < kDirections; direction += 2) {
      const glm::ivec2 at = place + around(direction) * pitch / 4.f;
      sum += colourOf(screen.at(at.x + kMargin, at.y + kMargin));
    }
    return sum / 9.f;
  };
  const auto difference = [](Vec3 a, Vec3 b) {
    const bool gems = std::min(glm::length(a), glm::length(b)) > 170;
    return gems ? glm::distance(glm::normalize(a), glm::normalize(b)) : 1;
  };

  std::array<Vec2, 3> best{middle, middle, middle};
  float least = 2;
  for (int cell = 0; cell < 21 * 21; ++cell) {
    const Vec2 centre = middle + Vec2(cell % 21 - 10, cell / 21 - 10) * pitch / 5.f;
    const Vec3 colour = colourAt(centre);
    std::array<float, kDirections> unlike{};
    for (int i = 0; i < kDirections; ++i)
      unlike.at(i) = difference(colour, colourAt(centre + around(i) * pitch));
    for (int from = 0; from < kDirections; ++from) {
      for (int to = from + kDirections / 6; to < std::min(kDirections, from + kDirections * 5 / 6); ++to) {
        if (unlike.at(from) + unlike.at(to) >= least) continue;
        least = unlike.at(from) + unlike.at(to);
        best = {centre + around(from) * pitch, centre, centre + around(to) * pitch};
      }
    }
  }
  return best;
}

class FirstEvening : public testing::Test {
 protected:
  void SetUp() override {
    if (!builtSettings().backendUrl.empty()) GTEST_SKIP() << "this build would register on a real server";
    fs::remove_all(album_);
    fs::create_directories(album_);
  }

  void start() { program_.emplace(programCommand(home_.path(), {display_.variable()})); }

  void quit() {
    program_->signal(SIGTERM);
    EXPECT_EQ(program_->wait(), 0) << program_->log();
    EXPECT_THAT(program_->log(), Not(testing::HasSubstr("[error]")));
    lastTapped_.reset();
  }

  /// Read from a copy, since the program holds the folder.
  SavedGame saved() const {
    const TempFolder copy;
    fs::copy(home_.path() / "quillgems/data1", copy.path());
    SaveFile file(copy.path(), builtSettings().savePassword);
    return readSavedGame(file.load([](const SaveValues&) { return true; }).value()).value();
  }

  /// Takes the twin to where that object has come to rest: a look that passes could be missed.
  Landmark landmark(std::string_view path, glm::ivec2 reach = {70, 30}) {
    // After a good first game, the level-ups alone take a minute and a half.
    twin.waitFor(path, 300);
    EXPECT_TRUE(twin.runUntil([this] { return !twin.scene().touches().tapsBlocked(); }));
    twin.runFor(2);
    return {twin, path, reach};
  }

  /// Waits until the window shows it. A tap that came while the game took none is repeated meanwhile.
  void see(const Landmark& wanted, const std::function<void()>& meanwhile = {}) {
    const auto deadline = Clock::now() + 5min;
    for (auto again = Clock::now() + 2s;;) {
      const Bitmap screen = nextPicture();
      const bool there = wanted.isOn(screen);
      if (there || Clock::now() > deadline) {
        screen.savePng(album_ /
                       fmt::format("{:02}-{}.png", ++pictures_, fs::path(wanted.name()).filename().string()));
        if (there) return;
        throw std::runtime_error(
            fmt::format("{} never showed (likeness {})", wanted.name(), wanted.likeness(screen)));
      }
      if (Clock::now() < again) continue;
      if (meanwhile) {
        meanwhile();
      } else if (lastTapped_ && lastTapped_->isOn(display_.picture())) {
        click(lastTapped_->middle());
      }
      again = Clock::now() + 2s;
    }
  }

  void tap(const Landmark& button) {
    see(button);
    click(button.middle());
    lastTapped_ = button;
  }

  void tap(std::string_view path) {
    tap(landmark(path));
    twin.tap(path);
  }

  void registerAs(const std::string& name) {
    tap("login/language0");
    see(landmark("login/nameInput"));
    display_.xdotool({"search", "--name", "^Quill Gems$", "windowfocus", "--sync", "type", name});
    twin.type(name);
    tap("login/womenButton");
    tap("login/register");
    tap("login/registered/close");
  }

  void passStartPrompt() {
    // The prompt itself blinks. The name under it stands still.
    tap(landmark("login/startPrompt/player"));
    twin.tap("login/startPrompt");
  }

  /// Traces some runs, then lets the clock run out under a finger that rests on a gem.
  void playOneGame() {
    const Landmark shake = landmark("play/shake", {40, 40});
    const Camera& camera = twin.scene().camera();
    const Vec2 middle = camera.worldToScreen({0, 1.2f, 0});
    const float pitch = glm::distance(middle, camera.worldToScreen({2 * tumType::kSingleRadius, 1.2f, 0}));
    twin.runFor(2);
    const Landmark noScore(twin, "play/score", {70, 30});
    see(shake);
    see(noScore);
    lastTapped_.reset();

    ScriptedPlayer(twin).playUntilTimeUp();
    const Landmark end = landmark("timeUp/end");
    for (int stroke = 1; noScore.likeness(nextPicture()) > 0.9f && stroke < 100; ++stroke) {
      trace(likeliestRun(nextPicture(), middle, pitch));
      if (stroke % 4 == 0) click(shake.middle());
      for (const auto settled = Clock::now() + 1s; Clock::now() < settled;) nextPicture();
    }
    nextPicture().savePng(album_ / fmt::format("{:02}-play.png", ++pictures_));
    // The offer's gold button can pass for a run of gems, so the finger slides off before it lifts.
    const auto lift = [this] {
      mouse({1, 1}, {"mouseup", "1"});
      nextPicture();
      nextPicture();
    };
    see(end, [&] {
      lift();
      mouse(likeliestRun(display_.picture(), middle, pitch)[1], {"mousedown", "1"});
    });
    lift();
    tap(end);
    twin.tap("timeUp/end");
  }

  /// The sky never stands still, so a picture that differs means that the game has taken a step.
  Bitmap nextPicture() {
    const Bitmap before = display_.picture();
    Bitmap after = before;
    program_->waitUntil([&] { return (after = display_.picture()).pixels != before.pixels; });
    return after;
  }

  Game twin;

 private:
  void mouse(Vec2 place, std::vector<std::string> then = {}) const {
    const glm::ivec2 at = Vec2(place.x, kWindow.y - place.y) + float(kMargin);
    then.insert(then.begin(), {"mousemove", std::to_string(at.x), std::to_string(at.y)});
    display_.xdotool(then);
  }

  void click(Vec2 place) const { mouse(place, {"click", "1"}); }

  void trace(const std::array<Vec2, 3>& run) {
    mouse(run.front(), {"mousedown", "1"});
    for (const Vec2 place : run) {
      mouse(place);
      nextPicture();
      nextPicture();
    }
    display_.xdotool({"mouseup", "1"});
  }

  const fs::path album_ = builtProgram().replace_filename("first-evening");
  int pictures_ = 0;
  TempFolder home_;
  VirtualDisplay display_{kWindow.x + 2 * kMargin, kWindow.y + 2 * kMargin};
  std::optional<Daemon> program_;
  std::optional<Landmark> lastTapped_;
};

TEST_F(FirstEvening, ANewPlayerRegistersPlaysAndFindsItAllAgain) {
  start();
  registerAs("Ada");
  passStartPrompt();
  tap("title/toHowTo");
  tap("howTo/close");
  tap("title/start");
  playOneGame();
  tap("result/home");
  see(landmark("title/start"));
  quit();

  const SavedGame evening = saved();
  EXPECT_EQ(evening.PlayerName, "Ada");
  EXPECT_EQ(evening.iconNum, kWomanIcon);
  EXPECT_NE(evening.ObjectID, kNoObjectId);
  EXPECT_GE(evening.QuillCoins, 30'000);
  EXPECT_GT(evening.highScore, 0);

  start();
  twin.restart();
  twin.store().QuillCoins = evening.QuillCoins;
  passStartPrompt();
  see(landmark("title/coins"));
  tap("title/toRanking");
  see(landmark("ranking/close"));
  quit();

  const SavedGame morning = saved();
  EXPECT_EQ(morning.ObjectID, evening.ObjectID);
  EXPECT_EQ(morning.QuillCoins, evening.QuillCoins);
  EXPECT_EQ(morning.highScore, evening.highScore);
  EXPECT_TRUE(morning.gemData == evening.gemData);
}

}  // namespace
}  // namespace quill::test
