/*
 * Gems that are switched off queue here and return together at random points of two bands, above
 * and below the field.
 */
#include "play/field/respawn_pool.h"

#include <utility>

#include "play/gem/tum_type.h"

namespace quill {
namespace {

constexpr float kBatchInterval = 0.05f;
constexpr float kBandHalfWidth = 2.2f;
constexpr float kBandStart = 5.5f;
constexpr float kBandHeight = 2;

Vec3 drawEntryPoint(Random& random) {
  const float x = random.within(0, kBandHalfWidth);
  const float y = kBandStart + random.within(0, kBandHeight);
  const bool left = random.between(0, 1) == 0;
  const bool below = random.between(0, 1) == 0;
  // A draw of x 1 and y 6.5 gives one of four points: 1 or -1 across, 6.5 or -6.5 up.
  return {left ? -x : x, below ? -y : y, 0};
}

}  // namespace

void RespawnPool::add(tumType& gem) {
  // Also keeps a gem from being queued twice.
  if (!gem.object().activeSelf()) return;
  PoolObj.emplace_back(gem);
  gem.object().setActive(false);
}

void RespawnPool::RecreateGemCalc(bool asZoneGems) {
  if (PoolObj.empty()) return;
  RecreateTimer += kFrameTime;
  if (RecreateTimer <= kBatchInterval) return;
  respawnAll(asZoneGems);
  RecreateTimer = 0;
}

void RespawnPool::respawnAll(bool asZoneGems) {
  // The queue is emptied before the loop, so a gem added while others wake up joins the next
  // batch.
  for (const Handle<tumType>& gem : std::exchange(PoolObj, {})) {
    if (!gem) continue;
    gem->spClear = false;
    gem->zoneFlag = asZoneGems;
    gem->object().position = drawEntryPoint(gem->random());
    gem->object().setActive(true);
  }
}

}  // namespace quill
