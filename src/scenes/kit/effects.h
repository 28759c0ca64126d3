#pragma once

// Light. Sizes are in the units of the object that is given, so these serve field and canvas alike.

#include "platform/graphics/particle_system.h"
#include "scenes/kit/palette.h"

namespace quill::kit {

/// An effect that removes itself after `seconds`, or as soon as its screen closes.
Template effect(std::string name, float seconds, std::function<void(GameObject&)> build);

/// Each of these adds a child that plays whenever it is switched on, and is over within a second.
void flash(GameObject& parent, float radius, Colour colour, float delay = 0);
void shockRing(GameObject& parent, float radius, Colour colour, float delay = 0);
ParticleSystem& sparks(GameObject& parent, float radius, Colour colour, int count);
/// All three together.
void firework(GameObject& parent, float radius, Colour colour);

/// Stars that keep twinkling here and there in a box.
ParticleSystem& glitter(GameObject& parent, Vec2 at, Vec2 area, float starSize, float perSecond);
/// Slowly turning rays.
GameObject& rays(GameObject& parent, Vec2 at, float radius, Colour colour);

}  // namespace quill::kit
