#pragma once

#include <functional>

#include "platform/engine/handle.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"
#include "platform/math.h"
#include "platform/platform.h"

namespace quill {

class DrawContext;
class Engine;
class GameObject;
class Scene;

/// The game's own rate, whatever the display's, and the length of every frame in seconds.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.f / kFramesPerSecond;

/// A behaviour attached to an object. It is *running* while it is enabled and its object is active; only
/// then does it get steps, contacts and messages. An exception in any step is logged and the frame goes on.
///
/// A component that needs things from its scene declares them in a nested `Setup` struct and takes that in
/// its constructor; `object.add<T>({.field = ...})` then builds it.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// None of these works in a constructor.
  GameObject& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  const Platform& platform() const;
  const Pointer& pointer() const;
  /// The chance that the rules draw from. Decoration uses `Engine::effectsRandom`.
  Random& random() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool running() const { return running_; }

 protected:
  /// Once, the first time the object is active.
  virtual void onCreate() {}
  /// Each time the component starts or stops running.
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Once, before the first `onUpdate`.
  virtual void onStart() {}
  /// Every frame, in scene order.
  virtual void onUpdate() {}
  /// A collider of `other` has entered a trigger of this object, or has bumped into a solid one.
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}

  /// Calls `action` when `seconds` have passed, unless the component stops running first.
  void after(float seconds, std::function<void()> action);

  /// For the engine's own components: the later phases of a frame, drawing, and the object going inactive
  /// whether or not the component is enabled.
  virtual void onAnimate() {}
  virtual void onParticles() {}
  virtual void onDraw(DrawContext& /*context*/) const {}
  virtual void onObjectOff() {}

 private:
  friend class GameObject;
  friend class Physics;
  friend class Scene;

  /// Runs whichever of the creation, enable and disable steps are due.
  void settle();

  GameObject* object_ = nullptr;
  /// Counts the stops, which is how a timed action learns that it is void.
  unsigned stops_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool objectWasOn_ = false;
};

}  // namespace quill
