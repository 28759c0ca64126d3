/*
 * Draws one unchanging list offscreen again and again, after twelve untimed frames that keep the
 * work of first use out of the figures.
 */
#include "draw_timing.h"

#include "host/render/offscreen.h"

namespace quill::test {

void timeDrawing(benchmark::State& state, const DrawList& list) {
  constexpr int kWarmUpFrames = 12;
  OffscreenRenderer renderer;
  for (int frame = 0; frame < kWarmUpFrames; ++frame) renderer.draw(list);
  for ([[maybe_unused]] auto iteration : state) renderer.draw(list);
  state.counters["commands"] = double(list.commands.size());
}

}  // namespace quill::test
