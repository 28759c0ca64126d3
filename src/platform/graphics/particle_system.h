#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/graphics/draw_list.h"

namespace quill {

/// Each particle draws its own value from between the two.
struct Range {
  Range(float both) : low(both), high(both) {}
  Range(float low, float high) : low(low), high(high) {}

  float low;
  float high;
};

/// Lengths are in the object's own units, times in seconds, angles in degrees counter-clockwise from +x.
struct ParticleLook {
  Sprite sprite = "fx/glow";
  Blend blend = Blend::kAdd;
  /// Each particle takes one of these.
  std::vector<Colour> colours = {kWhite};

  /// Emitted at once by `play`.
  int burst = 0;
  /// Emitted per second while playing.
  float rate = 0;
  bool playOnEnable = true;
  /// Starts as if it had been playing for a long time.
  bool prewarm = false;
  /// Particles stay behind when the object moves.
  bool trail = false;

  /// They appear anywhere in this box, and then this far out in their direction.
  Vec2 area{0, 0};
  Range radius = 0;
  Range direction = {0, 360};
  /// Negative flies inwards.
  Range speed = 0;
  /// The share of its speed that a particle loses per second, as a rate: 3 is a quick stop.
  float drag = 0;
  Vec2 gravity{0, 0};

  Range life = 1;
  Range size = 1;
  /// The size at the end of life, as a multiple of the first.
  float endSize = 1;
  /// The shares of life spent appearing and vanishing.
  float fadeIn = 0;
  float fadeOut = 0.5f;
  Range angle = 0;
  /// Degrees per second.
  Range spin = 0;
  /// Above 0, a particle points where it flies and is this many times as long as it is wide.
  float streak = 0;
};

/// Emits and moves particles. They vanish when the object goes off.
class ParticleSystem : public Component, public ParticleLook {
 public:
  using Setup = ParticleLook;

  explicit ParticleSystem(Setup setup) : ParticleLook(std::move(setup)) {}

  void play();
  /// Stops emitting; the particles in the air live out their lives.
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

 private:
  struct Particle {
    Vec3 origin;
    Vec2 position;
    Vec2 velocity;
    Colour colour;
    float age;
    float life;
    float size;
    float angle;
    float spin;
  };

  void onEnable() override;
  void onDisable() override;
  void onParticles() override;
  void onDraw(DrawContext& context) const override;

  void emit(int count);
  void simulate(float seconds);

  std::vector<Particle> particles_;
  bool playing_ = false;
  /// The burst waits for the particles' phase, by when the object has been put in its place.
  bool burstDue_ = false;
  float owed_ = 0;
};

}  // namespace quill
