#pragma once

#include "platform/engine/component.h"

namespace quill {

struct PointEffectorForce {
  /// Negative pulls, positive pushes; the same at every distance.
  float forceMagnitude = 0;
  /// The force fades to nothing within this distance, so that the body in the middle does not tremble.
  float fadeRadius = 0;
  /// The physics layers it acts on.
  int firstLayer = 0;
  int lastLayer = 31;
};

/// Pulls bodies towards its object, or pushes them away.
class PointEffector : public Component, public PointEffectorForce {
 public:
  using Setup = PointEffectorForce;

  explicit PointEffector(const Setup& setup) : PointEffectorForce(setup) {}

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace quill
