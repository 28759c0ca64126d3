#pragma once

#include "platform/engine/game_object.h"

namespace quill {

class Animator;
class GemView;
class ParticleSystem;

/// The treasure box on its dais, and all that happens between the tap and the card. The box knocks four
/// times; its light climbs one colour with each knock until it has reached the tier drawn, so every tier
/// begins like the one below and then outdoes it.
struct Reveal {
  /// It ends in a flash of this colour, out of which the card appears.
  static constexpr Colour kFlashColour = rgb(0xfff6e0);

  GameObject& root;
  /// The box alone, for its arrival.
  GameObject& arrival;
  Animator& box;
  Animator& allObj;
  ParticleSystem& kiraEff;
  ParticleSystem& tincleEff;
};

/// The shape of `drawnGem` rises out of the box as pure light, to where that gem will stand.
Reveal addReveal(GameObject& parent, GemView& drawnGem, Vec2 gemPlace, float gemRadius);

}  // namespace quill
