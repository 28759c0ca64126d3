#pragma once

#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace quill {

class Collider;
class PointEffector;
class RigidBody;

/// A scene's 2D physics, in the plane z = 0. Colliders follow their object's place and scale. Contacts are
/// queued and delivered after the step, so a handler may do anything. Bodies never sleep.
class Physics {
 public:
  Physics();
  ~Physics();

  void setGravity(Vec2 gravity);

  /// The object with a touchable collider under the screen point, no further than `reach` along the
  /// camera's ray. Of several, the one whose centre is nearest.
  Handle<GameObject> pick(const Scene& scene, Vec2 screenPoint, float reach) const;
  /// The objects whose solid or ghost circles overlap `trigger` now, for a handler that cannot wait for the
  /// next step to report them.
  std::vector<Handle<GameObject>> inside(const Collider& trigger) const;

 private:
  friend class Collider;
  friend class PointEffector;
  friend class RigidBody;
  friend class Scene;

  void step();

  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace quill
