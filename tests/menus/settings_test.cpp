/*
 * Drives the settings panel by touch and checks that a change of language, volume or push switch
 * takes hold and is still there after a restart. The tests register a player, open the panel from
 * the title, and then read the result from the store, the audio buses, the screen texts or the
 * controls themselves. A restart loses what was not saved, so where it stands relative to closing
 * the panel decides what a test proves.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/ui/slider.h"
#include "title_fixture.h"

namespace quill::test {
namespace {

using Names = std::vector<std::string>;

// Starts with the names of the choice buttons and drops those whose animator is not in "pressed".
// The order stays push switch first, then languages by index, which the comparisons rely on.
Names selected(const Game& game) {
  Names choices{"pushOn", "pushOff"};
  for (int language = 0; language < kLanguageCount; ++language)
    choices.emplace_back(kLocaleTags.in(language).value_or(""));
  std::erase_if(choices, [&](const std::string& name) {
    return !game.object("settings/" + name).get<Animator>().inState("pressed");
  });
  return choices;
}

TEST(Settings, EveryLanguageTakesEffectAtOnceAndAloneLooksSelected) {
  Game game;
  startOnTitle(game);
  game.tap("title/toSettings");
  // The texts must differ from those before the tap, so the loop must not begin with the language
  // the player already has.
  for (int language = kLanguageCount - 1; language >= 0; --language) {
    const std::string tag(kLocaleTags.in(language).value_or(""));
    const Names before{game.text("title/item1/text"), game.text("title/mission/infoText")};
    game.tap("settings/" + tag);
    // A second tap on the chosen language must not unselect it.
    game.tap("settings/" + tag);
    game.runFor(0.2f);
    EXPECT_EQ(game.store().language, language);
    EXPECT_EQ(selected(game), (Names{"pushOn", tag}));
    EXPECT_NE(game.text("title/item1/text"), before[0]) << tag;
    EXPECT_NE(game.text("title/mission/infoText"), before[1]) << tag;
  }
}

TEST(Settings, AreHeardAtOnceAndShownAgainAfterARestart) {
  Game game;
  startOnTitle(game);
  game.tap("title/toSettings");
  game.runFor(0.5f);
  game.tap("settings/music");
  game.press(game.object("settings/effects").worldPosition());
  // Dragging to the label beyond the slider takes the effects down to exactly 0, while the single
  // tap on the music slider sets about half.
  game.moveTo(game.object("settings/seTxt").worldPosition());
  game.release();
  game.tap("settings/pushOff");
  EXPECT_NEAR(game.audio().busVolume(Bus::kMusic), 0.5f, 0.01f);
  EXPECT_EQ(game.audio().busVolume(Bus::kEffects), 0);
  game.tap("settings/de");
  EXPECT_EQ(selected(game), (Names{"pushOff", "de"}));

  game.restart();
  showTitle(game);
  game.tap("title/toSettings");
  game.runFor(0.5f);
  EXPECT_EQ(selected(game), (Names{"pushOff", "de"}));
  EXPECT_EQ(game.text("settings/languageTxt"), "Sprache");
  EXPECT_NEAR(game.object("settings/music").get<Slider>().value(), 0.5f, 0.01f);
  EXPECT_EQ(game.object("settings/effects").get<Slider>().value(), 0);

  game.tap("settings/pushOn");
  EXPECT_TRUE(game.store().pushFlag);
  game.tap("settings/close");
  game.runFor(0.5f);
  EXPECT_TRUE(game.canTap("title/start"));
}

TEST(Settings, TheVolumesAreKeptWhenThePanelClosesAndTheSwitchAtOnce) {
  Game game;
  startOnTitle(game);
  game.tap("title/toSettings");
  game.runFor(0.5f);
  game.tap("settings/music");
  game.tap("settings/close");
  game.runFor(0.5f);
  // The panel was closed before this restart. The one further down comes with the panel still
  // open, so the switch cannot depend on the close.
  game.restart();
  EXPECT_NEAR(game.store().bgm, 0.5f, 0.01f);

  showTitle(game);
  game.tap("title/toSettings");
  game.runFor(0.5f);
  game.tap("settings/pushOff");
  game.restart();
  EXPECT_FALSE(game.store().pushFlag);
}

}  // namespace
}  // namespace quill::test
