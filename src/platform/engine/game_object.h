#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"

namespace quill {

template <class T>
concept HasSetup = requires {
  typename T::Setup;
};

/// A node of the scene: a place, some components and some children. Switching it on or off takes effect at
/// once, through its children in scene order; destroying it waits for the end of the frame.
class GameObject : public Tracked {
 public:
  ~GameObject();

  std::string name;
  std::string tag;
  /// The physics layer.
  int layer = 0;

  /// Relative to the parent. The rotation is in degrees, about z, then x, then y.
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
  Vec3 scale{1, 1, 1};

  /// Multiplies the opacity of everything on and under this object.
  float alpha = 1;
  /// Is added to the drawing order of everything on and under this object. Higher orders are drawn later and
  /// touched first; equal ones go in scene order.
  int order = 0;
  /// Cuts drawing and touches under this object to an upright box of this size around it.
  std::optional<Vec2> mask;

  Scene& scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  /// A new, switched-on last child.
  GameObject& addChild(std::string childName, Vec2 at = {0, 0});
  /// A new last child built from `recipe`. Its creation and enable steps have run when this returns, and see
  /// it at `at`, turned by `angle` degrees.
  GameObject& instantiate(const Template& recipe, Vec3 at = {0, 0, 0}, float angle = 0);
  /// The first object of that name below this one, active or not. Throws when there is none.
  GameObject& descendant(std::string_view wanted) const;
  /// The names from the root down, for messages: "title/settings/close".
  std::string path() const;

  template <HasSetup T>
  T& add(typename T::Setup setup) {
    return attach(std::make_unique<T>(std::move(setup)));
  }
  template <class T, class... Args>
  requires(!HasSetup<T>) T& add(Args&&... args) {
    return attach(std::make_unique<T>(std::forward<Args>(args)...));
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The same, but throws when there is none.
  template <class T>
  T& get() const {
    T* match = find<T>();
    if (match == nullptr) throwMissing(typeid(T));
    return *match;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Whether the object itself is switched on.
  bool activeSelf() const { return activeSelf_; }
  /// Whether it and all its ancestors are.
  bool active() const { return active_; }
  void setActive(bool on);
  void destroy();

  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 world);
  Vec3 worldScale() const;

  /// Calls `visit` with each running component, logging what it throws. `send` is built on this.
  void deliver(const std::function<void(Component&)>& visit);
  /// Reports through the engine's failure hook that a message of `type` came to an object with no component,
  /// running or not, that could ever take it: a wire that goes nowhere.
  void reportUnheard(const std::type_info& type) const;

 private:
  friend class Scene;

  GameObject(Scene& scene, GameObject* parent, std::string objectName);

  template <class T>
  T& attach(std::unique_ptr<T> component) {
    T& added = *component;
    adopt(std::move(component));
    return added;
  }
  void adopt(std::unique_ptr<Component> component);
  [[noreturn]] void throwMissing(const std::type_info& type) const;

  void refresh();
  void markActive();
  void settleTree();

  Scene& scene_;
  GameObject* parent_;
  unsigned long serial_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool active_ = false;
  /// Still being built: inactive whatever `activeSelf_` says.
  bool dormant_ = false;
  /// `active_` has changed and the components have not all heard of it yet.
  bool unsettled_ = false;
  bool doomed_ = false;
};

/// Calls `operation` at once on every running component of `target` that implements its interface:
/// `send(Main, &MainRecieveMessage::MainScoreCalc, points)`. A message to a gone object, a switched-off one
/// or a switched-off receiver is dropped; one to an object that has no receiver of the interface at all is a
/// wrong wire and is reported. A failure inside a receiver is logged and does not reach the sender. A
/// receiver that is being switched on together with the sender gets its creation and enable steps first.
template <class Interface, class... Params, class... Args>
void send(const Handle<GameObject>& target, void (Interface::*operation)(Params...), Args&&... args) {
  if (!target) return;
  const auto takes = [](const auto& component) {
    return dynamic_cast<Interface*>(component.get()) != nullptr;
  };
  if (std::ranges::none_of(target->components(), takes)) return target->reportUnheard(typeid(Interface));
  target->deliver([&](Component& component) {
    if (auto* receiver = dynamic_cast<Interface*>(&component)) (receiver->*operation)(args...);
  });
}

/// Destroys the object if it still exists, and forgets it.
inline void destroy(Handle<GameObject>& object) {
  if (object) object->destroy();
  object = nullptr;
}

}  // namespace quill
