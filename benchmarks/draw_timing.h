#pragma once

#include <benchmark/benchmark.h>

#include "platform/graphics/draw_list.h"

namespace quill::test {

/// Times the real renderer on `list`, to its last pixel, once pictures, texts and shaders are ready. The
/// driver has threads of its own: register the benchmark with `UseRealTime` and `MeasureProcessCPUTime`.
void timeDrawing(benchmark::State& state, const DrawList& list);

}  // namespace quill::test
