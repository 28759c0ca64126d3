#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "host/render/offscreen.h"
#include "one_game.h"
#include "stopwatch.h"
#include "support/player.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

enum class Mode { kNormal, kZone };

/// A game that the scripted player plays for ever, in one mode.
class BusyField {
 public:
  explicit BusyField(Mode mode) : mode_(mode), field_(fieldOf(game_)), player_(game_) {
    // The royal blue, whose supernova is the largest of the effects.
    game_.store().set[kFirstZoneSlot] = 208;
    game_.jumpTo(game_.stage().play);
    for (int frame = 0; frame < 300; ++frame) step();
  }

  void step() {
    const bool inZone = mode_ == Mode::kZone;
    if (inZone && !field_.feeverFlag) field_.debugZoneCalc();
    field_.zone.feeverTimer = inZone || !field_.feeverFlag ? 0 : field_.zone.zoneTime;
    if (game_.engine().frame() % 60 == 0) field_.TimePlusCalc(1);
    player_.act();
    game_.step();
  }

  const Scene& scene() const { return game_.scene(); }

 private:
  Game game_;
  Mode mode_;
  tumScript& field_;
  ScriptedPlayer player_;
};

/// What no frame can beat: 27 gems pulled together, in Box2D alone.
void physicsOnly(benchmark::State& state) {
  b2World world({0, -12});
  world.SetAllowSleeping(false);
  b2CircleShape circle;
  circle.m_radius = tumType::kSingleRadius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 0.1f / tumType::kSingleArea;
  fixture.restitution = 0.1f;
  for (int i = 0; i < 27; ++i) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = (0.5f + 0.15f * float(i)) * b2Rot(2.4f * float(i)).GetXAxis();
    body.gravityScale = 0.25f;
    body.linearDamping = body.angularDamping = 2;
    world.CreateBody(&body)->CreateFixture(&fixture);
  }
  const auto step = [&world] {
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
      const b2Vec2 away = body->GetPosition();
      body->ApplyForceToCenter(-3 / std::max(away.Length(), tumType::kSingleRadius) * away, true);
    }
    world.Step(kFrameTime, 8, 3);
  };
  for (int frame = 0; frame < 300; ++frame) step();
  for ([[maybe_unused]] auto iteration : state) step();
}

/// A whole frame without drawing. The player's own thinking is in it too.
void logic(benchmark::State& state, Mode mode) {
  BusyField field(mode);
  for ([[maybe_unused]] auto iteration : state) field.step();
}

/// Listing and drawing the frames of a running game, one after the other. `main_ms` is the CPU time of the
/// thread that lists and hands over the frame, which the driver's threads cannot share.
void draw(benchmark::State& state, Mode mode) {
  constexpr int kWarmUpFrames = 300;
  BusyField field(mode);
  OffscreenRenderer renderer;
  DrawList list;
  const auto drawFrame = [&] {
    field.scene().draw(list);
    renderer.draw(list);
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    field.step();
    if (frame % 5 == 0) drawFrame();
  }
  double mainThread = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    field.step();
    state.ResumeTiming();
    const Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    drawFrame();
    mainThread += cpu.milliseconds();
  }
  state.counters["main_ms"] = mainThread / double(state.iterations());
}

/// Draws a frame once more, untimed: callgrind counts only what lies within it, given
/// `--collect-atstart=no --toggle-collect=quillDrawAgain`.
extern "C" [[gnu::noinline]] void quillDrawAgain(OffscreenRenderer& renderer, const DrawList& list) {
  renderer.draw(list);
}

/// Six frames of a running game, each drawn twice so that the second finds every shader ready: a steady
/// count of instructions a frame, where times would swing with the machine's load. The first drawing is set
/// aside, so that the second finds still what the game would: what was the same in the frame before.
template <typename Running>
void drawSixFramesTwice(benchmark::State& state, Running& running, int stepsApart, int framesBefore = 0) {
  constexpr int kFrames = 6;
  OffscreenRenderer renderer;
  DrawList list;
  for (int frame = 0; frame < framesBefore; ++frame) {
    for (int step = 0; step < stepsApart; ++step) running.step();
    running.scene().draw(list);
    renderer.draw(list);
  }
  for ([[maybe_unused]] auto iteration : state) {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int step = 0; step < stepsApart; ++step) running.step();
      running.scene().draw(list);
      renderer.drawAside(list);
      quillDrawAgain(renderer, list);
    }
  }
}

void drawStill(benchmark::State& state, Mode mode) {
  BusyField field(mode);
  drawSixFramesTwice(state, field, 40);
}

enum class Idle { kTitle, kResult };

/// The same count for a screen that waits for the player: six of its frames a second apart, once it has
/// settled. It has been shown for the last five seconds of that, so that what stands still on it has been
/// seen to.
void idleStill(benchmark::State& state, Idle screen) {
  constexpr int kSettleSteps = 600;
  constexpr int kStepsApart = 60;
  constexpr int kShownBefore = 5;
  Game game;
  registerByTouch(game);
  if (screen == Idle::kResult) playOneGame(game);
  for (int step = 0; step < kSettleSteps - kShownBefore * kStepsApart; ++step) game.step();
  drawSixFramesTwice(state, game, kStepsApart, kShownBefore);
}

void inMicroseconds(benchmark::internal::Benchmark* timed) { timed->Unit(benchmark::kMicrosecond); }
void tenSecondsOfPlay(benchmark::internal::Benchmark* timed) {
  timed->Iterations(600)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(physicsOnly)->Name("Frame/PhysicsOnly")->Apply(inMicroseconds);
BENCHMARK_CAPTURE(logic, normal, Mode::kNormal)->Name("Frame/Logic")->Apply(inMicroseconds);
BENCHMARK_CAPTURE(logic, zone, Mode::kZone)->Name("Frame/Logic/Zone")->Apply(inMicroseconds);
BENCHMARK_CAPTURE(draw, normal, Mode::kNormal)->Name("Frame/Draw")->Apply(tenSecondsOfPlay);
BENCHMARK_CAPTURE(draw, zone, Mode::kZone)->Name("Frame/Draw/Zone")->Apply(tenSecondsOfPlay);
BENCHMARK_CAPTURE(drawStill, normal, Mode::kNormal)->Name("Frame/DrawStill")->Iterations(1);
BENCHMARK_CAPTURE(drawStill, zone, Mode::kZone)->Name("Frame/DrawStill/Zone")->Iterations(1);
BENCHMARK_CAPTURE(idleStill, title, Idle::kTitle)->Name("Frame/IdleStill/Title")->Iterations(1);
BENCHMARK_CAPTURE(idleStill, result, Idle::kResult)->Name("Frame/IdleStill/Result")->Iterations(1);

}  // namespace
}  // namespace quill::test
