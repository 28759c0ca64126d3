#pragma once

#include "play/field/gauge.h"

namespace quill {

class AudioSource;
class ParticleSystem;
class tumScript;

/// Zone mode ("fever"): for a while after a big burst the small gems are zone gems, and sky, particles and
/// music change. Its time stands still while the first chain merges and after time-up.
class Zone {
 public:
  struct Setup {
    SlidingGauge gauge;
    /// The sky, which takes `bgCtrlRecieveMessage`.
    Ref<GameObject> bgCtrl;
    Ref<ParticleSystem> normalP;
    Ref<ParticleSystem> zoneP;
    /// Marks the start and the end.
    Template returnParticle;
    Ref<AudioSource> mainBGM;
    Ref<AudioSource> zoneBGM;
  };

  Zone(tumScript& field, Setup setup) : field_(field), setup_(std::move(setup)) {}

  /// The length of the run, and how much of it has passed.
  float zoneTime = 0;
  float feeverTimer = 0;

  /// Whether sky and music are the zone's. A burst after time-up sets `feeverFlag` without that.
  bool started() const { return setup_.gauge.root->activeSelf(); }

  /// For a new game.
  void reset();
  /// Turns the field into the zone, unless time is up. The caller has set the field's `feeverFlag`.
  void startFever();
  /// For the extra time: catches up on a start that came after time-up.
  void resume();
  /// Once a frame.
  void feverCalc();

 private:
  void end();
  void showParticles(bool ofZone) const;

  tumScript& field_;
  Setup setup_;
};

}  // namespace quill
