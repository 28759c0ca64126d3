#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/system_script.h"
#include "platform/backend_client.h"
#include "platform/engine/engine.h"
#include "scenes/stage.h"
#include "support/fake_audio.h"
#include "support/fake_device.h"
#include "support/temp_folder.h"

namespace quill {
class BuiltInAds;
class SaveFile;
class Transport;
}  // namespace quill

namespace quill::test {

enum class StartAt {
  /// The main scene, on its logo.
  kLogo,
  kLoading,
  /// No scene of the game's: the test builds what it needs.
  kEmptyScene,
};

class Game;

/// Has to step the game's engine once, and may time or draw that frame.
using FrameRunner = std::function<void(Game&)>;

struct GameOptions {
  StartAt start = StartAt::kLogo;
  std::uint64_t seed = 1;
  ScreenSize screen{576, 1024};
  DateTime now = std::chrono::local_days(std::chrono::year(2027) / 3 / 9) + std::chrono::hours(12);
  Settings settings{.savePassword = "test-save-password",
                    .accountPassword = "testAccountPass17",
                    .unregisteredMarker = "testUnregistered0",
                    .applicationKey = "test-key",
                    .adIdentifier = "test-app",
                    .adUnit = "test-unit"};
  /// Puts something between the game and the real backend client, to cause faults.
  std::function<std::unique_ptr<BackendClient>(std::unique_ptr<BackendClient>)> wrapBackend;
  /// Puts something between the built-in service and the client that speaks to it.
  std::function<std::unique_ptr<Transport>(std::unique_ptr<Transport>)> wrapTransport;
  FrameRunner runFrame;
};

/// The whole game without a window: real scenes, engine, save file and backend; a seed, a set clock and a
/// scripted pointer. Any failure that the engine logs fails the test, unless the test takes it.
///
/// Objects are named by path: "title/close" is an object "close" anywhere under an object "title". Where
/// several match, an active one is meant.
class Game {
 public:
  explicit Game(GameOptions options = {});
  ~Game();

  /// Quits without warning and starts again on the same folder, after `whileQuit` if there is one.
  void restart(const std::function<void()>& whileQuit = {});

  /// Before each frame the backend and the ads client get the time to answer, and the frame gets those
  /// answers and no later ones, so that runs repeat exactly.
  void step(int frames = 1);
  void runFor(float seconds);
  /// Steps until `done`, which is asked first. False if `seconds` pass before.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done, float seconds = 20);
  /// Throws if the object has not become active within `seconds`.
  void waitFor(std::string_view path, float seconds = 20);

  /// The pointer, at places in the world. Each takes one frame.
  void press(Vec3 world);
  void moveTo(Vec3 world);
  void release();
  /// Whether a finger put on the middle of that object right now would land on it.
  bool canTap(std::string_view path) const;
  /// Waits until that is so, then presses and releases. Throws if it is not within `seconds`.
  void tap(std::string_view path, float seconds = 3);
  void type(const std::string& text);

  /// Throws when there is none.
  GameObject& object(std::string_view path) const;
  /// Whether it is active and not faded out.
  bool showing(std::string_view path) const;
  /// What the `Text`, or the number display, on or first under that object reads.
  std::string text(std::string_view path) const;
  long number(std::string_view path) const;

  void screenshot(const std::filesystem::path& png) const;
  /// Hands over the failures logged so far, which then no longer fail the test.
  std::vector<std::string> takeFailures();

  Engine& engine() const;
  Scene& scene() const { return engine().scene(); }
  Stage stage() const { return Stage::of(scene()); }
  systemScript& store() const { return stage().system.get<systemScript>(); }
  BackendClient& backend() const;
  BuiltInAds& ads() const;
  const SaveFile& saves() const;
  FakeDevice& device() { return device_; }
  FakeAudio& audio() { return audio_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  /// The names of the screens that are on.
  std::vector<std::string> activeScreens() const;
  /// Switches every screen off and `screen` on, for a test that need not walk there.
  void jumpTo(GameObject& screen);

  /// Off, frames go on while a request is under way, as they do in the real window.
  bool waitsForBackend = true;

 private:
  struct Run;

  std::vector<GameObject*> matches(std::string_view path) const;
  std::optional<Vec2> tapPoint(std::string_view path) const;

  GameOptions options_;
  TempFolder folder_;
  FakeDevice device_;
  FakeAudio audio_;
  std::vector<std::string> failures_;
  std::unique_ptr<Run> run_;
};

}  // namespace quill::test
