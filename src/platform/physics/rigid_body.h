#pragma once

#include "platform/engine/component.h"

class b2Body;

namespace quill {

/// Lets the physics move its object, with the solid colliders on that same object. Setting the object's
/// position moves the body there, and it starts at rest each time it is switched on. No ancestor may be
/// turned.
class RigidBody : public Component {
 public:
  struct Setup {
    /// Whatever the colliders' size.
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
  };

  explicit RigidBody(Setup setup) : setup_(setup) {}

  /// While it is not simulated the body stands still and the colliders of its object do not exist.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  void addImpulse(Vec2 impulse) { impulse_ += impulse; }
  Vec2 velocity() const;

 private:
  friend class Physics;

  void onEnable() override;
  void onDisable() override;

  Setup setup_;
  bool simulated_ = true;
  Vec2 impulse_{0, 0};
  b2Body* body_ = nullptr;
  /// Where the last step left the object; anything else means that somebody has moved it.
  Vec3 syncedPosition_{0, 0, 0};
  float syncedAngle_ = 0;
};

}  // namespace quill
