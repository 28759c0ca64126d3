/*
 * Pages through the how-to panel from the title, checking the counter, text and picture of its
 * twenty pages, and what quick taps and a close in mid-turn leave behind.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "title_fixture.h"

namespace quill::test {
namespace {

TEST(HowTo, ShowsTwentyPagesEachWithItsOwnPictureAndText) {
  Game game;
  startOnTitle(game);
  game.tap("title/toHowTo");
  // Sets drop duplicates, so a text or picture used on two pages leaves fewer than 20 entries at
  // the end.
  std::set<std::string> texts;
  std::set<std::string> pictures;
  for (int page = 1; page <= 20; ++page) {
    // Long enough for the picture to play to its end and begin again.
    game.runFor(8);
    EXPECT_EQ(game.text("howTo/counter"), fmt::format("{:02}/20", page));
    texts.insert(game.text("howTo/pageText"));
    const auto& shown = game.object("howTo/hotoImg").children();
    ASSERT_EQ(shown.size(), 1U);
    pictures.insert(shown.front()->name);
    // On page 20 this tap asks for a page past the last, and the counter must stay at 20/20.
    game.tap("howTo/next");
  }
  EXPECT_EQ(texts.size(), 20U);
  EXPECT_EQ(pictures.size(), 20U);
  game.runFor(0.5f);
  EXPECT_EQ(game.text("howTo/counter"), "20/20");
}

TEST(HowTo, CountsEveryQuickTapAndReopensOnTheFirstPage) {
  Game game;
  startOnTitle(game);
  game.store().firstBonus = kBonusPaid;
  game.tap("title/toHowTo");
  // From page 1, the first "previous" has nowhere to go. The rest lead to 2, 3, 4, back to 3, then
  // 4 and 5.
  for (const char* arrow : {"previous", "next", "next", "next", "previous", "next", "next"})
    game.tap(std::string("howTo/") + arrow);
  game.runFor(0.5f);
  EXPECT_EQ(game.text("howTo/counter"), "05/20");
  EXPECT_EQ(game.text("howTo/pageText"), "If you stick 12 or more\nZone mode will be activated");

  // Closed in the middle of a turn.
  game.tap("howTo/next");
  game.tap("howTo/close");
  game.tap("title/toHowTo");
  game.runFor(0.5f);
  EXPECT_EQ(game.text("howTo/counter"), "01/20");
  // The turn that was cut short must not leave the text hidden when the panel opens again.
  EXPECT_TRUE(game.showing("howTo/pageText"));
}

}  // namespace
}  // namespace quill::test
