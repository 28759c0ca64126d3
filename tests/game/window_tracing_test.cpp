// Chains traced with the mouse in the real window, the way that a new player tries them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <future>

#include "host/window/window.h"
#include "platform/graphics/camera.h"
#include "support/still_field.h"
#include "support/virtual_display.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;

/// The window opens in the middle of a display that is this much larger on each side.
constexpr int kMargin = 40;
constexpr glm::ivec2 kWindow{576, 1024};

/// A test's game, shown in a window of its own and played through the display's mouse.
class InTheWindow {
 public:
  explicit InTheWindow(Game& game) : game_(game) {
    // SDL finds the display through the environment.
    setenv("DISPLAY", display_.variable().substr(sizeof "DISPLAY").c_str(), 1);
    window_.emplace();
  }

  /// Shows the game in the window, with the frames that it takes, until `done`.
  void runUntil(const std::function<bool()>& done) { window_->run(game_.engine(), done); }
  void runFor(float seconds) {
    const long long until = game_.engine().frame() + std::lround(seconds * kFramesPerSecond);
    runUntil([&] { return game_.engine().frame() >= until; });
  }

  /// Runs xdotool, all at once, while the window goes on.
  void mouse(const std::vector<std::string>& arguments) {
    auto tool = std::async(std::launch::async, [&] { display_.xdotool(arguments); });
    runUntil([&] { return tool.wait_for(0s) == std::future_status::ready; });
    tool.get();
  }
  /// The mouse goes down on the first gem, passes over the others and holds still on the last.
  void stroke(const std::vector<tumType*>& gems) {
    std::vector<std::string> moves;
    for (const tumType* gem : gems) {
      const std::vector<std::string> move = moveTo(gem->object().position);
      moves.insert(moves.end(), move.begin(), move.end());
      if (gem == gems.front()) moves.insert(moves.end(), {"mousedown", "1"});
    }
    mouse(moves);
    runFor(0.4f);
  }
  void click(Vec3 world) {
    std::vector<std::string> moves = moveTo(world);
    moves.insert(moves.end(), {"click", "1"});
    mouse(moves);
  }
  void lift() { mouse({"mouseup", "1"}); }
  Bitmap picture() const { return display_.picture(); }

 private:
  std::vector<std::string> moveTo(Vec3 world) const {
    const Vec2 screen = game_.scene().camera().worldToScreen(world);
    return {"mousemove", fmt::format("{:.0f}", screen.x + kMargin),
            fmt::format("{:.0f}", kWindow.y - screen.y + kMargin)};
  }

  Game& game_;
  VirtualDisplay display_{kWindow.x + 2 * kMargin, kWindow.y + 2 * kMargin};
  std::optional<Window> window_;
};

bool touching(const tumType& a, const tumType& b) {
  const float reach = tumType::kSingleRadius * (a.object().scale.x + b.object().scale.x) + 0.1f;
  return glm::length(a.object().position - b.object().position) < reach;
}

/// Two single gems of one colour that touch, in reach of the finger and away from the buttons.
std::vector<tumType*> touchingPair(const tumScript& field) {
  std::vector<tumType*> free;
  for (const Handle<tumType>& gem : field.gems()) {
    const float y = gem->object().position.y;
    const bool plain = !gem->isDiamond() && !gem->isRawStone() && gem->mNum == 1;
    if (gem->onField() && plain && !gem->mergeFlag && y > -2 && y < 4.2f) free.push_back(gem.get());
  }
  for (tumType* from : free) {
    for (tumType* to : free) {
      if (from != to && from->layerNum == to->layerNum && touching(*from, *to)) return {from, to};
    }
  }
  return {};
}

TEST(TracingInTheWindow, EveryTouchingPairJoins) {
  GameInPlay play;
  play.game.jumpTo(play.game.stage().play);
  InTheWindow window(play.game);
  window.runUntil([&] { return play.game.canTap("play/shake"); });

  int tried = 0;
  std::vector<std::string> missed;
  for (int attempt = 0; attempt < 60 && tried < 20; ++attempt) {
    play.clock.nowTime = 24;
    window.runFor(1.5f);
    const std::vector<tumType*> pair = touchingPair(play.field);
    // Merges can leave a field that stands still with no such pair.
    if (pair.empty()) {
      window.click(play.game.object("play/shake").worldPosition());
      continue;
    }
    ++tried;
    window.stroke(pair);
    const std::vector<tumType*> chain = play.field.chain1.gems();
    if (chain != pair) missed.push_back(fmt::format("{} of 2 in the chain", chain.size()));
    window.lift();
  }
  ASSERT_GE(tried, 10);
  EXPECT_THAT(missed, testing::IsEmpty()) << tried << " tried";
}

TEST(TracingInTheWindow, AQuickStrokeTakesEveryGemOfTheRunThatItPasses) {
  StillField field;
  InTheWindow window(field.game);
  const StillField::Gems run = field.row({kRed, kRed, kRed, kRed, kRed});
  window.stroke(run);
  EXPECT_THAT(field.field.chain1.gems(), ElementsAreArray(run));
  window.lift();
}

/// How bright `gem` looks in `screen`, 0 to 255 over its disc.
float brightness(const Game& game, const Bitmap& screen, const tumType& gem) {
  const Camera& camera = game.scene().camera();
  const Vec3 middle = gem.object().position;
  const Vec2 centre = camera.worldToScreen(middle);
  const float radius =
      glm::distance(centre, camera.worldToScreen(middle + Vec3(tumType::kSingleRadius, 0, 0)));
  float sum = 0;
  int count = 0;
  for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y) {
    for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
      if (glm::distance(Vec2(x, y), centre) > radius) continue;
      const Pixel pixel = screen.at(x + kMargin, kWindow.y - y + kMargin);
      sum += float(pixel.r + pixel.g + pixel.b) / 3;
      ++count;
    }
  }
  return sum / float(count);
}

TEST(TracingInTheWindow, ALitGemStandsOutFromOneOfItsColourThatIsCutOff) {
  StillField field;
  InTheWindow window(field.game);
  const StillField::Gems gems = field.row({kRed, kRed, kRed, kYellow, kRed});
  window.runFor(2);
  window.stroke({gems[0]});
  // Away from the head, where the touch sparkles.
  const Bitmap screen = window.picture();
  const float lit = brightness(field.game, screen, *gems[2]);
  const float cutOff = brightness(field.game, screen, *gems[4]);
  EXPECT_GT(lit, 2 * cutOff);
  window.lift();
}

}  // namespace
}  // namespace quill::test
