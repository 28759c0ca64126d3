#include "draw_timing.h"
#include "host/render/typesetter.h"
#include "scenes/kit/gem_looks.h"
#include "support/sketch.h"

namespace quill::test {
namespace {

constexpr Vec2 kScreen{576, 1024};

/// Spreads points evenly over a disc, as a sunflower does its seeds.
Vec2 seed(int index, float spacing) {
  const float angle = 2.4f * float(index);
  return kScreen / 2.f + spacing * std::sqrt(float(index) + 0.5f) * Vec2(std::cos(angle), std::sin(angle));
}

void addSky(Sketch& sketch) { sketch.add(QuadShape{sketch.sprite("sky/night"), kScreen}, kScreen / 2.f); }

/// What no frame can beat: the picture cleared and covered once.
void drawFloor(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  timeDrawing(state, sketch.list);
}

/// The floor, and thirty gems of the size they have on the field.
void drawGems(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  for (int i = 0; i < 30; ++i) sketch.add(GemShape{kit::gemLook(i % 7)}, seed(i, 42), kWhite, 37);
  timeDrawing(state, sketch.list);
}

/// The floor, thirty glows and three hundred sparks.
void drawLights(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  for (int i = 0; i < 30; ++i)
    sketch.add(QuadShape{sketch.sprite("fx/glow"), {130, 130}, Blend::kAdd}, seed(i, 42));
  for (int i = 0; i < 300; ++i)
    sketch.add(QuadShape{sketch.sprite("fx/spark"), {20, 20}, Blend::kAdd}, seed(i, 15));
  timeDrawing(state, sketch.list);
}

void asFrame(benchmark::internal::Benchmark* timed) {
  timed->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(drawFloor)->Name("Frame/DrawFloor")->Apply(asFrame);
BENCHMARK(drawGems)->Name("Frame/DrawGems")->Apply(asFrame);
BENCHMARK(drawLights)->Name("Frame/DrawLights")->Apply(asFrame);

/// What a label costs in a frame in which it changes.
void setLabel(benchmark::State& state) {
  Typesetter typesetter;
  const TextStyle style{.outline = 3};
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(
        typesetter.rasterise({"next level : 1280/4500", &style, "en"}, kScreen.y / 1920));
  }
}
BENCHMARK(setLabel)->Name("Text/SetLabel")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill::test
