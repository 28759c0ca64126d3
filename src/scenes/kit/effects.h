#pragma once

// Light. Sizes are in the units of the object that is given, so these serve field and canvas alike.

#include "platform/graphics/particle_system.h"
#include "scenes/kit/palette.h"

namespace quill::kit {

/// An effect that removes itself after `seconds`, or as soon as its screen closes.
Template effect(std::string name, float seconds, std::function<void(GameObject&)> build);

struct Flare {
  float radius;
  Colour colour;
  /// After the object is switched on.
  float delay = 0;
};

struct Sparks {
  /// About as far as they fly.
  float radius;
  Colour colour;
  int count;
};

/// Each of these adds a child that plays whenever it is switched on, and is over within a second.
void flash(GameObject& parent, const Flare& flare);
void shockRing(GameObject& parent, const Flare& flare);
ParticleSystem& sparks(GameObject& parent, const Sparks& sparks);
/// All three together.
void firework(GameObject& parent, float radius, Colour colour);

struct Glitter {
  /// The box, centred on `at`, in which the stars come and go.
  Vec2 area;
  /// The largest star; the smallest is half as big.
  float starSize;
  float perSecond;
};

/// Stars that keep twinkling here and there in a box.
ParticleSystem& glitter(GameObject& parent, Vec2 at, const Glitter& glitter);
/// Slowly turning rays.
GameObject& rays(GameObject& parent, Vec2 at, float radius, Colour colour);

}  // namespace quill::kit
