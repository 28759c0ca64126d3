#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene.h"

namespace quill {

/// The steps that build a scene. A load takes one step a frame, so that no frame is long.
using SceneRecipe = std::vector<std::function<void(Scene&)>>;

/// A scene being built while another one runs.
struct SceneLoad {
  /// Rises to `kReady`, and stays there while activation is held back.
  float progress = 0;
  bool allowSceneActivation = true;

  static constexpr float kReady = 0.9f;
};

/// Runs one scene at a time, a fixed frame at a time. It needs no window and keeps no global state.
///
/// A frame is: input, backend callbacks, physics and its contacts, pending starts, per-frame steps, timed
/// actions, animators and their events, particles, pending destructions.
class Engine {
 public:
  Engine(Platform platform, std::uint64_t seed);
  ~Engine();

  void addScene(const std::string& name, SceneRecipe recipe);
  /// Builds a scene at once and makes it the current one. Not from inside a frame.
  void openScene(const std::string& name);
  /// Starts building a scene that replaces the current one at the end of a frame. The result lives until
  /// then.
  SceneLoad& loadScene(const std::string& name);

  void step();
  /// Runs `action` when the running frame has done everything else, before it is shown. Between frames, that
  /// is at once.
  void atEndOfFrame(std::function<void()> action);

  Scene& scene() const { return *scene_; }
  const Platform& platform() const { return platform_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  /// A second source, so that sparks and twinkles never change the course of a game.
  Random& effectsRandom() { return effectsRandom_; }

  long frame() const { return frame_; }
  /// Seconds of frame time since the start.
  double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }

  /// Hears of each failure that the engine has logged and survived.
  std::function<void(const std::string& message)> onFailure;

 private:
  struct PendingScene;

  void advanceLoad();
  void makeCurrent(std::unique_ptr<Scene> scene);

  Platform platform_;
  Input input_;
  Random random_;
  Random effectsRandom_;
  long frame_ = 0;
  /// There is a list only while a frame runs.
  std::optional<std::vector<std::function<void()>>> lastActions_;
  std::map<std::string, SceneRecipe> recipes_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<PendingScene> pending_;
};

}  // namespace quill
