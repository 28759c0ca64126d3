// What it costs to set the texts of a frame that brings many new ones at once, as entering customize does.

#include <benchmark/benchmark.h>

#include <set>
#include <tuple>

#include "data/language.h"
#include "host/render/projection.h"
#include "host/render/text_painters.h"
#include "platform/ui/canvas.h"
#include "screen_name.h"
#include "support/tour.h"

namespace quill::test {
namespace {

/// A text of a frame that outlives the frame.
struct HeldText {
  std::string text;
  TextStyle style;
  std::string locale;
  /// The scale at which the renderer would set it.
  float pixelsPerUnit;

  TextShape shape() const { return {text, &style, locale}; }
};

/// The texts of the frame of the English tour that brings customize's most new ones.
std::vector<HeldText> customizeTexts() {
  using Key = std::tuple<std::string, float, float, float, int, int, bool, float, std::string, const void*>;
  std::set<Key> seen;
  std::vector<HeldText> most;
  DrawList list;
  const FrameRunner look = [&](Game& game) {
    game.engine().step();
    game.scene().draw(list);
    const bool counts = screenOf(game) == "customize";
    std::vector<HeldText> fresh;
    for (const DrawCommand& command : list.commands) {
      const auto* text = std::get_if<TextShape>(&command.shape);
      if (text == nullptr || text->text.empty()) continue;
      const TextStyle& style = *text->style;
      const Key key{std::string(text->text),
                    style.box.x,
                    style.box.y,
                    style.size,
                    int(style.font),
                    int(style.align),
                    style.wrap,
                    style.outline,
                    style.locale + "/" + std::string(text->locale),
                    command.source};
      if (!seen.insert(key).second || !counts) continue;
      const Projection projection{list.viewProjection * command.transform, list.screenSize};
      const Vec2 scale = projection.pixelsPerUnit();
      const Vec2 canvasScale = list.screenSize / Canvas::kSize;
      fresh.push_back({std::string(text->text), style, std::string(text->locale),
                       std::max({scale.x, scale.y, std::min(canvasScale.x, canvasScale.y)})});
    }
    if (fresh.size() > most.size()) most = std::move(fresh);
  };
  walkTour(
      kEnglish, GameOptions().screen, [](const std::string&, const Game&) {}, look);
  return most;
}

const std::vector<HeldText>& enteringCustomize() {
  static const std::vector<HeldText> texts = customizeTexts();
  return texts;
}

/// Every new text of that frame: this thread sets each in turn, and it and as many helpers as the argument
/// says fill them.
void setCustomize(benchmark::State& state) {
  const std::vector<HeldText>& texts = enteringCustomize();
  Typesetter typesetter;
  TextPainters painters(int(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(painters.paint(texts.size(), [&](std::size_t i) {
      return typesetter.outline(texts[i].shape(), texts[i].pixelsPerUnit);
    }));
  }
  state.counters["texts"] = double(texts.size());
}
BENCHMARK(setCustomize)
    ->Name("Text/SetCustomize")
    ->ArgName("helpers")
    ->DenseRange(0, 3)
    ->Arg(5)
    ->Arg(7)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill::test
