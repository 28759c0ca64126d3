#pragma once

// What the effects of gems are made from.

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/particle_system.h"
#include "scenes/play/effects/flares.h"

namespace quill {

/// The seven colours of the rainbow.
std::vector<Colour> rainbow();

/// The light that a gem gives: its own colour at full brightness.
Colour lightOfGem(int gemId);

/// Builds an effect under its object, for the gem of that id.
using Painter = std::function<void(GameObject& effect, int gemId)>;

/// An effect that is painted when it hears which gem has made it, and is gone after `seconds`.
Template gemEffect(std::string name, float seconds, Painter paint);

struct EffectVariant {
  std::string trigger;
  Painter paint;
};
/// Gives `effect` an animator whose triggers each paint one variant under `stage`.
void addVariants(GameObject& effect, GameObject& stage, const std::vector<EffectVariant>& variants);

/// One of the world's units in those of `effect`. Sparks keep their size however far they fly.
float worldUnit(const GameObject& effect);

void addParticles(GameObject& effect, ParticleLook look);
/// How many bits fly, and about how far, in the units of the effect.
struct Scatter {
  float reach;
  int count;
};

/// Sparks, streaks and splinters.
void addSparks(GameObject& effect, Scatter scatter, std::vector<Colour> colours);
void addStreaks(GameObject& effect, Scatter scatter, std::vector<Colour> colours);
void addSplinters(GameObject& effect, Scatter scatter, Colour colour);

/// A white core in a glow, and a wave that runs out to `reach`.
void addBlast(GameObject& effect, float reach, Colour colour);

/// A circle that is open for a moment, for a script that acts on the gems in it.
GameObject& addArea(GameObject& effect, float radius);

void playSound(const GameObject& effect, const std::string& name);

}  // namespace quill
