/*
 * Emits particles, moves them one fixed frame at a time and draws each as a quad. `play` just
 * raises flags; the particles' phase then emits the burst and the steady flow before it simulates.
 * Positions and velocities stay in the object's own axes until drawing applies the world
 * transform.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/engine.h"

namespace quill {
namespace {

Vec2 heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::play() {
  playing_ = true;
  burstDue_ = true;
}

void ParticleSystem::onEnable() {
  if (!playOnEnable) return;
  play();
  if (!prewarm) return;
  // At a steady rate, rate times mean life are alive at once: 10 a second, living 1 to 3 seconds,
  // make 20.
  const int count = static_cast<int>(rate * (life.low + life.high) / 2);
  emit(count);
  for (Particle& particle : particles_) {
    particle.age = engine().effectsRandom().within(0, particle.life);
    // This needs the velocity at birth, so it comes before gravity is added to that.
    particle.position += (particle.velocity + gravity * particle.age / 2.f) * particle.age;
    particle.velocity += gravity * particle.age;
  }
}

void ParticleSystem::onDisable() {
  particles_.clear();
  playing_ = burstDue_ = false;
  owed_ = 0;
}

void ParticleSystem::onParticles() {
  if (std::exchange(burstDue_, false)) emit(burst);
  if (playing_ && rate > 0) {
    // Fractions carry over: frames that earn 1.5 particles each emit 1, then 2.
    owed_ += rate * kFrameTime;
    const int count = static_cast<int>(owed_);
    owed_ -= float(count);
    emit(count);
  }
  simulate(kFrameTime);
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  Random& chance = engine().effectsRandom();
  const auto draw = [&chance](Range range) { return chance.within(range.low, range.high); };
  const Vec3 origin = object().worldPosition();
  for (int i = 0; i < count; ++i) {
    // One direction serves both the offset and the velocity, so a negative speed heads back
    // towards the middle.
    const Vec2 way = heading(draw(direction));
    const Vec2 inArea{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    particles_.push_back({.origin = origin,
                          .position = inArea * area + way * draw(radius),
                          .velocity = way * draw(speed),
                          .colour = colours[chance.between(0, int(colours.size()) - 1)],
                          .age = 0,
                          .life = draw(life),
                          .size = draw(size),
                          .angle = draw(angle),
                          .spin = draw(spin)});
  }
}

void ParticleSystem::simulate(float seconds) {
  // Dividing cannot reverse the velocity, however strong the drag: 3 over 0.1 seconds keeps 1/1.3,
  // about 0.77.
  const float kept = 1 / (1 + drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::onDraw(DrawContext& context) const {
  const Mat4& world = context.world;
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    const float width = particle.size * (1 + (endSize - 1) * share);
    const float pace = glm::length(particle.velocity);
    const Vec2 along = streak > 0 && pace > 0 ? particle.velocity / pace
                                              : heading(particle.angle + particle.spin * particle.age);

    // With `trail` the birthplace stays fixed, but the axes are still the object's current ones.
    const glm::vec4 origin = trail ? glm::vec4(particle.origin, 1) : world[3];
    const Mat4 transform{world[0] * along.x + world[1] * along.y, world[1] * along.x - world[0] * along.y,
                         world[2], origin + world[0] * particle.position.x + world[1] * particle.position.y};
    // With a `fadeOut` of 0.5, a share of 0.75 leaves 0.25 / 0.5, half the opacity.
    const float opacity = particle.colour.a * ramp(share, fadeIn) * ramp(1 - share, fadeOut);
    context.add(QuadShape{&sprite, {streak > 0 ? width * streak : width, width}, blend}, transform,
                withAlpha(particle.colour, opacity));
  }
}

}  // namespace quill
