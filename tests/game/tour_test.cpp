/*
 * Walks through the game's sights and checks what is laid out on each, in every language and on a
 * wide and a tall screen. The same walk compares two ways of drawing each sight: from pictures
 * kept of what stays still, and directly. Texts that the walk does not come across are measured
 * against the labels that would show them. The last test builds a page of deliberate mistakes,
 * which shows that the flaw finder used by the others does find them.
 */
#include "support/tour.h"

#include <gmock/gmock.h>

#include <set>

#include "collection/texts/gem_texts.h"
#include "host/render/offscreen.h"
#include "menus/texts/mission_texts.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/pictures.h"
#include "support/flaws.h"
#include "support/screenshot.h"

namespace quill::test {
namespace {

using testing::HasSubstr;

// A flaw usually shows in many sights, so the set lets each one be reported only at the first.
// ADD_FAILURE does not stop the walk, so one run lists them all.
void expectFlawlessTour(int language, ScreenSize screen) {
  std::set<std::string> reported;
  walkTour(language, screen, [&](const std::string& sight, const Game& game) {
    for (const std::string& flaw : flawsOf(game.scene())) {
      if (reported.insert(flaw).second) ADD_FAILURE() << sight << ": " << flaw;
    }
  });
}

class TourInLanguage : public testing::TestWithParam<int> {};

TEST_P(TourInLanguage, ShowsNoFlaw) { expectFlawlessTour(GetParam(), GameOptions().screen); }

// Range leaves out its end, so the languages run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(Every, TourInLanguage, testing::Range(0, kLanguageCount));

TEST(Tour, ShowsNoFlawOnAWideScreen) { expectFlawlessTour(kEnglish, {768, 1024}); }
TEST(Tour, ShowsNoFlawOnATallScreen) { expectFlawlessTour(kEnglish, {512, 1024}); }

/// What stays the same from frame to frame is drawn from pictures of it, which must look as it would.
TEST(Tour, EverySightLooksTheSameDrawnFromPicturesOfWhatStaysStill) {
  // Both renderers last for the whole walk, so `still` comes to each sight with pictures kept from
  // the ones before, and anything stale among them would show.
  OffscreenRenderer still;
  OffscreenRenderer direct;
  std::size_t runs = 0;
  walkTour(kEnglish, GameOptions().screen, [&](const std::string& sight, const Game& game) {
    DrawList list;
    game.scene().draw(list);
    // The list is drawn twice before the comparison, so that `still` has seen it stand still and
    // can draw from its pictures.
    for (int frame = 0; frame < 2; ++frame) still.draw(list);
    const Bitmap drawn = still.picture(list);
    runs += still.renderer().stillRuns().runs().size();
    // Each shape is blended into a picture, and the picture onto the screen, each rounded. A gem drawn from
    // its picture may give a pixel on the edge of a facet the colour of the next.
    const Bitmap plain = direct.pictureAside(list);
    // One pixel in a thousand may be further off, rounded down: a picture of 589,824 pixels allows
    // 589.
    EXPECT_LE(pixelsApart(drawn, plain, 2), drawn.pixels.size() / 1000) << sight;
  });
  // Without this the test would also pass if nothing were ever drawn from a picture, as it would
  // then compare two direct drawings.
  EXPECT_GT(runs, 100u);
}

/// The tour meets only some of the gems and missions.
TEST_P(TourInLanguage, EveryGemAndMissionWouldFitAsWell) {
  const int language = GetParam();
  Game game;
  // Takes the style from the label in the scene but never puts the text there, so no page has to
  // be opened for each gem. The language's locale tag goes along with the text.
  const auto expectFits = [&](std::string_view label, const std::string& text) {
    const TextStyle& style = game.object(label).get<Text>().style;
    EXPECT_EQ(flawOf({text, &style, *kLocaleTags.in(language)}), std::nullopt) << label;
  };
  for (const int id : kGemIds) {
    // `value` throws when there is no text for this gem in this language, so a missing translation
    // fails the test too.
    const GemTexts gem = gemTexts(id, language).value();
    expectFits("gemInfo/nameText", gem.name);
    expectFits("gemInfo/typeText", gem.type);
    expectFits("gemInfo/gradeText", gem.grade);
    expectFits("gemInfo/skillnameText", gem.skillName);
    expectFits("gemInfo/skillInfoText", gem.skillInfo);
    expectFits("gemBox/gemName", gem.cardName);
    expectFits("gemBox/skillText", gem.skillName);
    expectFits("gemBox/skillExplanatoryText", gem.cardSkillInfo);
  }
  for (int kind = 0; kind < kMissionKindCount; ++kind) {
    expectFits("mission/infoText", missionText(kind, 1234, language).value());
  }
}

TEST(Tour, WouldNoticeEachKindOfFlaw) {
  Game game;
  // Each object below has one flaw, except "under", which is there only for "over" to lie on.
  GameObject& page = game.scene().root().addChild("page");
  game.jumpTo(page);
  page.add<Canvas>();
  const TextStyle line = kit::body({300, 60});
  // U+10FFFD is a private use character, for which no font here has a glyph.
  kit::label(page, "glyph", {0, 800}, line, "\U0010FFFD");
  kit::label(page, "long", {0, 700}, line, std::string(60, 'm'));
  kit::label(page, "outside", {530, 600}, line, "Ruby");
  kit::label(page, "under", {0, 500}, line, "Ruby");
  // Only (40, 10) away from "under", with boxes of 300 by 60, so the two texts meet.
  kit::label(page, "over", {40, 510}, line, "Opal");
  // The object is switched off, and its missing picture must be reported all the same.
  kit::picture(page, "ui/nothing", {0, 300}, Vec2(100)).object().setActive(false);
  kit::pressable(page, "idle", {0, 100}, Vec2(120));
  // The size counts after scaling: 120 * 0.8 = 96. It has a handler, so its size is its only flaw.
  kit::pressable(page, "small", {0, -100}, Vec2(120)).button.onTap([] {}).object().scale = Vec3(0.8f);
  game.step();
  // The match is exact: seven flaws in any order, and an eighth would fail the test as well.
  EXPECT_THAT(flawsOf(game.scene()),
              testing::UnorderedElementsAre(
                  HasSubstr("glyph: no font"), HasSubstr("long: \"mmm"), HasSubstr("outside: leaves"),
                  HasSubstr("over: overlaps"), HasSubstr("no picture ui/nothing"),
                  HasSubstr("idle: has no handler"), HasSubstr("small: is only 96 high")));
}

}  // namespace
}  // namespace quill::test
