#pragma once

// The effects of the field. Each is drawn for a gem of scale 1, and is scaled by whoever makes it.

#include "platform/engine/template.h"

namespace quill {

/// Where a gem has been merged away, and where a big one has. Both are pool members.
Template mergeEffect();
Template bigMergeEffect();

/// A gem grows by an angel's breath; a gem turns into a diamond.
Template twinkleEffect();
Template transformEffect();
/// A gem bursts without a skill; a raw stone shatters.
Template deathRingEffect();
Template fragmentsEffect();

/// The skills 0 to 6 and 100, each under its number as a trigger.
Template skillEffect();
/// The bursts and skills of zone gems and the burst that starts zone mode, under the triggers "0" to "4".
Template zoneEffect();
/// Stars that fly out from the cluster, at the height `centreY`, when zone mode starts or ends.
Template zoneWaveEffect(float centreY);

}  // namespace quill
