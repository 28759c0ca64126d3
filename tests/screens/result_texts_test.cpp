/*
 * Opens the result screen in each language and checks that its texts are readable at several
 * moments, then measures the mission texts without showing them one by one.
 */
#include "platform/ui/text.h"
#include "screens/missions/mission_texts.h"
#include "screens/result_fixture.h"
#include "support/readable_texts.h"
#include "support/screenshot.h"

namespace quill::test {
namespace {

class ResultTexts : public ResultFixture, public testing::WithParamInterface<int> {};

TEST_P(ResultTexts, FitTheirBoxesAtAReadableSize) {
  const int language = GetParam();
  store().language = language;
  store().lastScoreCash = 5000;
  store().item3Flag = true;
  store().getExp = 270;
  store().missionNum = 800;
  faults.reachable = false;
  open();
  for (const char* moment : {"levelUp", "clearEff", "errorInfo"}) {
    game.waitFor(std::string("result/") + moment);
    expectReadableAfter(0.6f, game);
  }
  game.object("result/rankUpSwitch").setActive(true);
  expectReadableAfter(1.5f, game);

  // Taking the style from the screen's own label means the texts are measured as that label would
  // draw them.
  const TextStyle& style = game.object("result/mission/infoText").get<Text>().style;
  for (int kind = 0; kind <= kAllMissionsDone; ++kind) {
    const std::optional<std::string> text = missionText(kind, 1234, language);
    // A kind may have no text, which is not an error here.
    if (!text) continue;
    const TextFit fit = measureText({*text, &style, game.scene().locale});
    EXPECT_TRUE(fit.readable && !fit.missingGlyph) << *text;
  }
}

// The range leaves out its end, so the last language tested is kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultTexts, testing::Range(0, kLanguageCount));

}  // namespace
}  // namespace quill::test
