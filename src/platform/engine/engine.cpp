/*
 * Drives the current scene frame by frame and swaps scenes. Touches and backend callbacks go
 * first, then the scene's own step, then the actions kept for the end of the frame, and last one
 * step of a pending load. An immediate open and a finished load both hand over through
 * makeCurrent, which wakes the new scene.
 */
#include "platform/engine/engine.h"

#include <utility>

#include "platform/backend_client.h"
#include "platform/ui/touch_router.h"

namespace quill {

struct Engine::PendingScene {
  // Refers into recipes_, a map, so adding other scenes does not move it.
  const SceneRecipe& recipe;
  std::unique_ptr<Scene> scene;
  std::size_t stepsDone = 0;
  SceneLoad load;
};

Engine::Engine(Platform platform, std::uint64_t seed)
    : platform_(std::move(platform)), random_(seed), effectsRandom_(~seed) {
  makeCurrent(std::make_unique<Scene>(*this));
}

Engine::~Engine() = default;

void Engine::addScene(const std::string& name, SceneRecipe recipe) { recipes_[name] = std::move(recipe); }

void Engine::openScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(*this);
  for (const auto& buildStep : recipes_.at(name)) buildStep(*scene);
  makeCurrent(std::move(scene));
}

SceneLoad& Engine::loadScene(const std::string& name) {
  pending_ = std::make_unique<PendingScene>(PendingScene{recipes_.at(name), std::make_unique<Scene>(*this)});
  return pending_->load;
}

void Engine::step() {
  ++frame_;
  lastActions_.emplace();
  input_.beginFrame();
  scene_->guard(scene_->root(), [this] { scene_->touches().route(input_); });
  scene_->guard(scene_->root(), [this] { platform_.backend.dispatch(); });
  scene_->step();
  // Taken out first: while these run there is no list, so an atEndOfFrame call made by one runs at
  // once.
  const auto actions = std::exchange(lastActions_, std::nullopt);
  for (const auto& action : *actions) scene_->guard(scene_->root(), action);
  if (pending_) advanceLoad();
}

void Engine::atEndOfFrame(std::function<void()> action) {
  if (!lastActions_) return action();
  lastActions_->push_back(std::move(action));
}

void Engine::advanceLoad() {
  const std::size_t steps = pending_->recipe.size();
  // With three steps progress goes 0.3, 0.6, 0.9, and the third call may already swap the scenes.
  // An empty recipe is ready on its first call.
  if (pending_->stepsDone < steps) pending_->recipe[pending_->stepsDone++](*pending_->scene);
  if (pending_->stepsDone < steps) {
    pending_->load.progress = SceneLoad::kReady * float(pending_->stepsDone) / float(steps);
    return;
  }
  pending_->load.progress = SceneLoad::kReady;
  if (!pending_->load.allowSceneActivation) return;
  auto scene = std::move(pending_->scene);
  // Cleared before the new scene wakes, so a load that the waking starts is kept.
  pending_.reset();
  makeCurrent(std::move(scene));
}

void Engine::makeCurrent(std::unique_ptr<Scene> scene) {
  scene_ = std::move(scene);
  scene_->wake();
}

}  // namespace quill
