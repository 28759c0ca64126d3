#pragma once

#include "platform/engine/game_object.h"
#include "play/field/gauge.h"

namespace quill {

class AudioSource;

/// What the field needs of the scene around it.
struct FieldWiring {
  /// The play root, at the origin. The sky, the walls and the pools are added to it.
  GameObject& root;
  /// Two empty objects at the origin. `Main`, which comes after the clock in scene order, gets
  /// the `tumScript`; `grav` gets its place and the `PointEffector`.
  GameObject& Main;
  GameObject& grav;
  GameObject& adObj;
  /// The store and the pool of a game's coins, which the gems deal with.
  GameObject& sysObj;
  GameObject& coinPool;
  /// The play screen, with an animator that takes "blackImgStart" and "zoneStart".
  GameObject& canvas;
  /// The objects of the `timeScript`, the `zoneTimerScript` and the score's `scoreScript`.
  GameObject& MainTime;
  GameObject& ZoneTime;
  GameObject& scoreObj;
  SlidingGauge zoneGauge;
  SlidingGauge blackGauge;
  AudioSource& mainBGM;
  AudioSource& zoneBGM;
  /// The item that flies out of a raw stone, and the emitter of a burst's coins.
  Template ItemObj;
  Template coinGene;
};

/// Builds everything of the play screen that is not on its canvas: the sky, the field and its effects.
void buildField(const FieldWiring& wiring);

}  // namespace quill
