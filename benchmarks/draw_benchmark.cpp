#include "draw_timing.h"
#include "host/render/offscreen.h"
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

/// The yardstick: the picture cleared, covered once and resolved from four samples a pixel. It is the least
/// that a frame with smooth edges costs when they come from multisampling; the game's own do not.
void drawFloor(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  const glm::ivec2 size = kScreen;
  const OffscreenRenderer context;
  Renderer renderer;
  const gl::Framebuffer resolved({size.x, size.y});
  const gl::Framebuffer sampled({size.x, size.y});

  const auto attachPixels = [size](const gl::Framebuffer& target, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    target.bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, name);
    return gl::Name(name, [](GLuint old) { glDeleteRenderbuffers(1, &old); });
  };
  const gl::Name plainPixels = attachPixels(resolved, 0);
  const gl::Name sampledPixels = attachPixels(sampled, 4);

  const auto frame = [&] {
    sampled.bind();
    renderer.draw(sketch.list, {{0, 0}, kScreen});
    resolved.bind(GL_DRAW_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFinish();
  };
  frame();
  if (glGetError() != GL_NO_ERROR) state.SkipWithError("The driver cannot multisample.");
  for ([[maybe_unused]] auto iteration : state) frame();
}

/// What no frame of the game can beat: the picture cleared and covered once, with nothing to resolve.
void drawSky(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  timeDrawing(state, sketch.list);
}

/// The sky, and thirty gems of the size they have on the field.
void drawGems(benchmark::State& state) {
  Sketch sketch(kScreen);
  addSky(sketch);
  for (int i = 0; i < 30; ++i) sketch.add(GemShape{kit::gemLook(i % 7)}, seed(i, 42), kWhite, 37);
  timeDrawing(state, sketch.list);
}

/// The sky, thirty glows and three hundred sparks.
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
BENCHMARK(drawSky)->Name("Frame/DrawSky")->Apply(asFrame);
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
