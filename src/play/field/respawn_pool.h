#pragma once

#include <vector>

#include "platform/engine/handle.h"

namespace quill {

class tumType;

/// Gems that have left the field and wait to come back. They return in batches, so a big burst refills the
/// field as one shower.
class RespawnPool {
 public:
  /// Switches `gem` off and queues it. A gem that is already off is left alone.
  void add(tumType& gem);
  /// Once a frame: brings the gems back when they have waited long enough.
  void RecreateGemCalc(bool asZoneGems);
  /// Brings every gem back now, above or below the screen.
  void respawnAll(bool asZoneGems);
  /// The gems that are waiting stay away for good.
  void clear() { PoolObj.clear(); }

  const std::vector<Handle<tumType>>& waiting() const { return PoolObj; }

 private:
  std::vector<Handle<tumType>> PoolObj;
  float RecreateTimer = 0;
};

}  // namespace quill
