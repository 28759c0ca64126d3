#pragma once

#include "platform/math.h"

namespace quill {

/// What the pool of merge effects (tag "effPool") can be told.
class effPoolRecieveMessage {
 public:
  /// Shows a merge effect.
  virtual void OnEffCalc(Vec3 position, Vec3 scale) = 0;
  /// Shows a big gem's merge effect.
  virtual void OnZoneEffCalc(Vec3 position, Vec3 scale) = 0;

 protected:
  ~effPoolRecieveMessage() = default;
};

}  // namespace quill
