// The real program, in a real window.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "host/asset_folder.h"
#include "host/window/letterbox.h"
#include "support/game.h"
#include "support/real_program.h"
#include "support/screenshot.h"
#include "support/virtual_display.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// `shows` divides sample positions by this to get fractions of the picture, so the bitmap it is
// asked to find has to be of this size.
constexpr Vec2 kPicture{576, 1024};

// Integer mean of the channels, 0 to 255. Pure red gives 85, which `shows` counts as neither dark
// nor bright.
int brightness(Pixel pixel) { return (pixel.r + pixel.g + pixel.b) / 3; }

/// The logo at rest, from the game without a window.
Bitmap logoPicture() {
  Game game;
  game.runFor(1.9f);
  DrawList list;
  game.scene().draw(list);
  return render(list);
}

/// Whether `area` of `screen` is bright where `wanted` is bright, and dark where it is dark.
bool shows(const Bitmap& screen, const Rect& area, const Bitmap& wanted) {
  // Both arrays are indexed by `bright`: 0 counts the dark samples, 1 the bright ones.
  std::array<int, 2> pixels{};
  std::array<int, 2> alike{};
  for (int y = 0; y < wanted.height; y += 3) {
    for (int x = 0; x < wanted.width; x += 3) {
      const int level = brightness(wanted.at(x, y));
      // Levels 61 to 169 are skipped: at a soft edge, a slight shift or scaling could turn the
      // pixel either way.
      if (level > 60 && level < 170) continue;
      const bool bright = level >= 170;
      // The half takes the middle of the pixel. With an area from 100 to 676, x = 300 becomes 100
      // + 300.5 = 400.5, and so column 400.
      const glm::ivec2 at = glm::mix(area.min, area.max, (Vec2(x, y) + 0.5f) / kPicture);
      ++pixels[bright];
      // 115 lies halfway between the two limits above, so a screen pixel always counts as one or
      // the other.
      alike[bright] += (brightness(screen.at(at.x, at.y)) > 115) == bright;
    }
  }
  // The minimum of 500 bright samples keeps a nearly black `wanted` from matching a black screen.
  // The comparisons are strict, so a `wanted` without dark samples never matches either.
  return pixels[1] > 500 && alike[0] > pixels[0] * 0.95 && alike[1] > pixels[1] * 0.8;
}

/// Waits until `seen` holds of the screen, and leaves the game frozen there. It stands still while the test
/// looks, so that a slow test cannot miss anything.
void freezeWhen(Daemon& game, const VirtualDisplay& display, const std::function<bool(const Bitmap&)>& seen) {
  game.waitUntil([&] {
    // Stopped before the picture is taken, so that what was seen is still on the screen when this
    // returns. After a match no SIGCONT is sent: that is left to the caller.
    game.freeze();
    if (seen(display.picture())) return true;
    game.signal(SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return false;
  });
}

class Program : public testing::Test {
 protected:
  Daemon start(std::vector<std::string> environment, const fs::path& program = builtProgram()) {
    return Daemon(programCommand(home.path(), std::move(environment), program));
  }

  static void expectRefusal(Daemon& game, const char* reason) {
    // Waiting for the exit first means that the log is read when the program has written all of
    // it.
    EXPECT_EQ(game.wait(), 1);
    const std::string log = game.log();
    EXPECT_THAT(log, HasSubstr(reason));
    // The first and the last position are equal when the tag occurs no more than once, so one
    // cause must not set off a string of errors.
    EXPECT_EQ(log.find("[error]"), log.rfind("[error]")) << log;
  }

  // GoogleTest makes a new fixture for each test, so no test sees another's files. The folder also
  // outlives the `Daemon`, which is a local of the test.
  TempFolder home;
};

TEST_F(Program, BootsToItsLogoAndEndsCleanlyWhenTerminated) {
  const Bitmap logo = logoPicture();
  // The display is 200 larger than the picture each way, so a window in its middle has its picture
  // from (100, 100) to (676, 1124).
  const VirtualDisplay display(776, 1224);
  Daemon game = start({display.variable()});
  freezeWhen(game, display, [&](const Bitmap& screen) {
    return shows(screen, {Vec2(100), 100.f + kPicture}, logo);
  });
  // A stopped process does not act on SIGTERM until it is continued, so the signal waits and takes
  // effect as soon as SIGCONT arrives.
  game.signal(SIGTERM);
  game.signal(SIGCONT);
  EXPECT_EQ(game.wait(), 0) << game.log();
  EXPECT_THAT(game.log(), Not(HasSubstr("[error]")));
}

TEST_F(Program, KeepsItsShapeInAWindowMadeSmallerOrLarger) {
  const Bitmap logo = logoPicture();
  // One size is wider in shape than the picture, the other taller. At 900 by 600 the picture is
  // 337.5 wide, with bars of about 281 at the sides; at 700 by 1500 it is about 1244 high, with
  // bars of about 128 above and below.
  for (const glm::ivec2 size : {glm::ivec2(900, 600), glm::ivec2(700, 1500)}) {
    const VirtualDisplay display(size.x, size.y);
    Daemon game = start({display.variable()});
    // Something lit in the middle shows that the window is up, so that the search below can find
    // it.
    freezeWhen(game, display,
               [&](const Bitmap& screen) { return brightness(screen.at(size.x / 2, size.y / 2)) > 0; });
    // With the window at the origin and as large as the display, positions in the window and on
    // the display are the same. The game is still stopped here and goes on inside the next
    // `freezeWhen`.
    display.xdotool({"search", "--name", "^Quill Gems$", "windowmove", "0", "0", "windowsize",
                     std::to_string(size.x), std::to_string(size.y)});
    freezeWhen(game, display,
               [&](const Bitmap& screen) { return shows(screen, letterbox(kPicture, size), logo); });
    // With either size, (2, 2) lies in a bar, which has to be black.
    EXPECT_EQ(brightness(display.picture().at(2, 2)), 0);
    game.signal(SIGINT);
    game.signal(SIGCONT);
    EXPECT_EQ(game.wait(), 0) << game.log();
  }
}

TEST_F(Program, SaysSoWhenThereIsNoDisplay) {
  Daemon game = start({});
  expectRefusal(game, "needs a display");
}

TEST_F(Program, SaysSoWhenThereIsNoOpenGlEs3) {
  const VirtualDisplay display(640, 480);
  // Mesa then reports OpenGL ES 2.0. The display is there, so the refusal can only be about the
  // version.
  Daemon game = start({display.variable(), "MESA_GLES_VERSION_OVERRIDE=2.0"});
  expectRefusal(game, "needs OpenGL ES 3");
}

TEST_F(Program, SaysSoWhenItsSaveFileIsAPipe) {
  const fs::path folder = home.path() / "quillgems";
  fs::create_directories(folder);
  // Opening a pipe to read normally blocks until a writer comes, so a program that just opened its
  // save file would hang here instead of refusing.
  ASSERT_EQ(mkfifo((folder / "data1").c_str(), S_IRUSR | S_IWUSR), 0);
  const VirtualDisplay display(640, 480);
  Daemon game = start({display.variable()});
  expectRefusal(game, "data1 is not a file");
}

TEST_F(Program, NamesAtItsStartEveryPictureThatIsMissing) {
  const fs::path assets = home.path() / "share/quillgems";
  fs::create_directories(assets);
  fs::copy(builtProgram(), home.path() / "game");
  // The art is copied because pictures are removed from it below. The other folders stay as they
  // are, so links to them will do.
  fs::copy(assetFolder() / "art", assets / "art", fs::copy_options::recursive);
  for (const char* folder : {"shaders", "sounds"})
    fs::create_symlink(assetFolder() / folder, assets / folder);
  // The first is needed at once, the second only when the treasure box opens.
  for (const char* picture : {"sky/night.svg", "box/hoard.svg"})
    ASSERT_TRUE(fs::remove(assets / "art" / picture));

  const VirtualDisplay display(640, 480);
  Daemon game = start({display.variable()}, home.path() / "game");
  // Both names must stand in one message, in alphabetical order and not in the order of their
  // removal.
  expectRefusal(game, "box/hoard.svg, sky/night.svg");
}

}  // namespace
}  // namespace quill::test
