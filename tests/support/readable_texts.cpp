/*
 * Advances the game, collects the scene's draw commands and measures each text shape among them;
 * the checks do not stop the loop, so one call reports all texts that fail.
 */
#include "support/readable_texts.h"

#include <gtest/gtest.h>

#include "support/screenshot.h"

namespace quill::test {

void expectReadableAfter(float seconds, Game& game) {
  game.runFor(seconds);
  DrawList list;
  game.scene().draw(list);
  int texts = 0;
  for (const DrawCommand& command : list.commands) {
    const auto* text = std::get_if<TextShape>(&command.shape);
    if (text == nullptr) continue;
    const TextFit fit = measureText(*text);
    EXPECT_TRUE(fit.readable && !fit.missingGlyph) << text->text << " at " << command.source->path();
    ++texts;
  }
  EXPECT_GT(texts, 0);
}

}  // namespace quill::test
