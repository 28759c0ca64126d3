#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"

namespace quill {

class Camera;
class DrawList;
class Physics;
class TouchRouter;

/// A tree of objects with its physics and its camera. It is built asleep: no component runs before the
/// engine makes it the current scene, so objects can be made and wired in any order.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Engine& engine() const { return engine_; }
  GameObject& root() const { return *root_; }
  Physics& physics() const { return *physics_; }
  TouchRouter& touches() const { return *touches_; }

  /// Every scene has one, on the object tagged "MainCamera".
  Camera& camera() const { return *camera_; }

  /// How strongly gems glint.
  float reflectionIntensity = 1;
  /// The language that texts are shaped for, as a tag such as "ja".
  std::string locale = "en";

  /// A top-level instance of `recipe`; see `GameObject::instantiate`.
  GameObject& instantiate(const Template& recipe, Vec3 at = {0, 0, 0}, float angle = 0) const {
    return root_->instantiate(recipe, at, angle);
  }

  /// Look-ups find active objects only, in the order of their creation.
  Handle<GameObject> findWithTag(std::string_view tag) const;
  std::vector<Handle<GameObject>> findAllWithTag(std::string_view tag) const;
  Handle<GameObject> findByName(std::string_view name) const;

  /// Replaces what `list` holds with this frame's picture.
  void draw(DrawList& list) const;

  /// Runs `action` on behalf of `culprit`. What it throws is logged, except a `FatalError`.
  template <class Action>
  void guard(const GameObject& culprit, Action&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      report(culprit, error);
    }
  }

 private:
  friend class Component;
  friend class Engine;
  friend class GameObject;

  struct TimedAction {
    Handle<Component> owner;
    unsigned ownerStops;
    float secondsLeft;
    std::function<void()> action;
  };

  void wake();
  /// The part of a frame that follows input and backend callbacks.
  void step();
  void runPhase(void (Component::*phase)());
  void runStarts();
  void runTimedActions();
  void runDestructions();
  void listRunning();
  void report(const GameObject& culprit, const std::exception& error);
  std::vector<Handle<GameObject>> findAll(std::string GameObject::*field, std::string_view value) const;
  void drawTree(const GameObject& object, DrawContext context) const;

  Engine& engine_;
  unsigned long nextSerial_ = 0;
  /// In scene order. Nothing is deleted before the end of a frame, so the pointers hold within one.
  std::vector<Component*> running_;
  bool runningChanged_ = true;
  std::vector<TimedAction> timedActions_;
  std::vector<Handle<GameObject>> doomed_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<TouchRouter> touches_;
  std::unique_ptr<GameObject> root_;
  Camera* camera_ = nullptr;
};

}  // namespace quill
