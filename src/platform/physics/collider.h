#pragma once

#include <vector>

#include "platform/engine/component.h"

class b2Fixture;

namespace quill {

class RigidBody;

enum class ColliderRole {
  /// Pushes other solids and sets off triggers. Without a `RigidBody` it stands still.
  kSolid,
  /// Reports each solid or ghost circle that enters it, and at the first step after it is switched on all
  /// that are already inside.
  kTrigger,
  /// Only there for `Physics::pick`.
  kTouch,
  /// Sets off triggers and can be picked, but bumps into nothing.
  kGhost,
};

struct ColliderShape {
  ColliderRole role = ColliderRole::kSolid;
  /// A circle around the object, in its own units.
  float radius = 0;
  /// With no radius: the size of a solid box that stands still.
  Vec2 box{0, 0};
  float friction = 0.2f;
  float restitution = 0;
};

/// A shape on an object. `radius` may be changed at any time.
class Collider : public Component, public ColliderShape {
 public:
  using Setup = ColliderShape;

  explicit Collider(const Setup& setup) : ColliderShape(setup) {}

 private:
  friend class Physics;

  void onEnable() override;
  void onDisable() override;

  RigidBody* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  /// Tells one switching-on from the next: a gem that is pooled and back within a frame is a newcomer.
  unsigned long visit_ = 0;
  /// The visits of what a trigger holds.
  std::vector<unsigned long> inside_;
};

}  // namespace quill
