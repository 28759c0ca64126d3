/*
 * Makes the two clips of the treasure box: a breathing loop while it waits, and the opening, whose
 * force depends on the tier. The opening goes from knocks through a turn with growing tremble to
 * the lid springing open at `kLidTime`. The small helpers return setters for one property of one
 * part each, so that movements of lid, height, yaw and tilt can overlap in a clip.
 */
#include "scenes/gem_box/box_clips.h"

#include <cmath>

#include "collection/gem_box/gem_box_script.h"

namespace quill {
namespace {

constexpr float kYaw = TreasureBox::kRestingYaw;

auto lidAngle(const TreasureBox& box) {
  return [hinge = Handle(box.hinge)](float degrees) { hinge->rotation.x = degrees; };
}

auto yaw(const TreasureBox& box) {
  return [turntable = Handle(box.turntable)](float degrees) { turntable->rotation.y = degrees; };
}

auto height(const TreasureBox& box) {
  return [root = Handle(box.root)](float y) { root->position.y = y; };
}

struct Rocking {
  /// Seconds into the clip.
  float start;
  float end;
  // Full waves of the sine. A whole number brings the box back upright at the end.
  float swings;
  /// The angle, in degrees, that goes from `first` to `last`.
  float first;
  float last;
};

void rock(Clip& clip, const TreasureBox& box, Rocking rocking) {
  clip.tween(0, 1, {rocking.start, rocking.end, Ease::kLinear}, [root = Handle(box.root), rocking](float t) {
    root->rotation.z = std::sin(t * rocking.swings * 2 * kPi) * std::lerp(rocking.first, rocking.last, t);
  });
}

void addKnocks(Clip& clip, const TreasureBox& box, int tier) {
  for (int knock = 1; knock <= int(kKnockTimes.size()); ++knock) {
    const float time = kKnockTimes.at(std::size_t(knock - 1));
    // Knocks grow stronger up to the tier and then stay there: tier 2 gives levels 1, 2, 2.
    const int level = std::min(knock, tier);
    const auto force = float(level);
    clip.stretch(box.root, {1, 1}, {1.04f + 0.015f * force, 0.95f - 0.02f * force},
                 {time - 0.2f, time, Ease::kIn})
        .stretch(box.root, {0.95f, 1.08f}, {1, 1}, {time, time + 0.6f, Ease::kOutElastic})
        .keys({{time, 0}, {time + 0.1f, 6 + 4 * force, Ease::kOut}, {time + 0.4f, 0, Ease::kIn}},
              lidAngle(box));
    rock(clip, box, {.start = time, .end = time + 0.45f, .swings = 3, .first = 2 + force, .last = 0});

    // At level 2 the box hops and lands again, 90 high on the second knock. Beyond that it climbs
    // to a hover and stays up, and a knock past the tier adds no height.
    if (level == 2) {
      clip.keys({{time, 0}, {time + 0.22f, 45 * float(knock), Ease::kOut}, {time + 0.44f, 0, Ease::kIn}},
                height(box));
    } else if (level > 2 && level == knock) {
      clip.tween(hoverHeight(level - 1), hoverHeight(level), {time, time + 0.7f, Ease::kOutBack},
                 height(box));
    }
  }
}

}  // namespace

Clip idleClip(const TreasureBox& box) {
  constexpr float kBreath = 3.2f;
  return Clip()
      .stretch(box.root, {1, 1}, {0.99f, 1.025f}, {0, kBreath, Ease::kWave})
      .tween(kYaw, kYaw - 7, {0, kBreath, Ease::kWave}, yaw(box))
      .set(0,
           [box] {
             // Puts back what an opening may have moved and this loop does not drive itself.
             box.root.position.y = box.root.rotation.z = box.hinge.rotation.x = 0;
             box.clasp.scale = Vec3(1);
           })
      .loop();
}

Clip openingClip(const TreasureBox& box, int tier) {
  Clip clip;
  clip.stretch(box.root, {1.1f, 0.88f}, {1, 1}, {0, 0.7f, Ease::kOutElastic})
      .scale(box.clasp, 1, 1.45f, {0, 0.9f, Ease::kPulse})
      .turn(box.clasp, 0, -360, {0, 0.9f, Ease::kOutBack});
  addKnocks(clip, box, tier);

  const float lastKnock = kKnockTimes.back();
  // The highest tier adds two full turns and still comes to rest facing the same 6 degrees as the
  // others.
  if (tier == kTierCount) {
    clip.tween(kYaw, 720 + 6, {lastKnock, kLidTime, Ease::kInOut}, yaw(box));
  } else {
    clip.tween(kYaw, 6, {lastKnock, kLidTime, Ease::kInOut}, yaw(box));
  }
  // Starts when the rocking of the last knock ends, as both set the same angle. The tremble grows
  // from 0.5 degrees to, for tier 3, 3 degrees.
  rock(clip, box,
       {.start = lastKnock + 0.45f,
        .end = kLidTime,
        .swings = 6,
        .first = 0.5f,
        .last = 1.5f + float(tier) / 2});

  return clip.stretch(box.root, {1, 1}, {1.1f, 0.88f}, {kLidTime - 0.3f, kLidTime, Ease::kIn})
      .stretch(box.root, {0.92f, 1.12f}, {1, 1}, {kLidTime, kLidTime + 0.8f, Ease::kOutElastic})
      .tween(0, TreasureBox::kOpenLid, {kLidTime, kLidTime + 0.45f, Ease::kOutBack}, lidAngle(box))
      .tween(hoverHeight(tier), 0, {kLidTime + 0.8f, gemBoxScript::kCardTime, Ease::kInOut}, height(box));
}

}  // namespace quill
