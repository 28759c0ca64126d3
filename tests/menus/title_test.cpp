/*
 * Plays through the title screen: items bought for the next game, the gem box, the ranking, the
 * daily missions, the thunder, the rewarded video and the welcome bonus. The recurring subject is
 * money kept in two places. The label on the title shows what is left after the chosen items are
 * set aside, while the store keeps the full balance until the start button takes their price.
 * Tests therefore compare both, and let the label finish counting before they read it. Time is
 * driven by running the game or by moving the device clock.
 */
#include <gtest/gtest.h>

#include "host/ads/built_in_ads.h"
#include "messages/title_recieve_message.h"
#include "support/backend_faults.h"
#include "title_fixture.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;

/// Puts a finger there, whether or not anything takes it.
void poke(Game& game, Vec3 at) {
  game.press(at);
  game.release();
}

// The label counts towards its new value in small steps, so it is read only after three seconds,
// when it has come to rest.
long settledBalance(Game& game) {
  game.runFor(3);
  return game.number("title/coins");
}

TEST(Title, ItemsSetCoinsAsideAndStartTakesThemOnce) {
  Game game;
  startOnTitle(game, 3000);
  // An item costs 1500, so 3000 coins pay for the first two and the third is refused. The label
  // shows 0 by then.
  for (const char* item : {"title/item1", "title/item2", "title/item3"}) game.tap(item);
  EXPECT_EQ(settledBalance(game), 0);
  EXPECT_FALSE(game.store().item3Flag);
  EXPECT_FALSE(game.showing("item3/chosen"));

  // The second tap on the first item gives its 1500 back, and the third item takes them. The store
  // still says 3000, because nothing is paid before the start.
  game.tap("title/item1");
  game.tap("title/item3");
  EXPECT_EQ(settledBalance(game), 0);
  EXPECT_EQ(game.store().QuillCoins, 3000);
  EXPECT_FALSE(game.showing("item1/chosen"));
  EXPECT_TRUE(game.showing("item2/chosen"));
  EXPECT_TRUE(game.showing("item3/chosen"));

  // Whatever is tapped while the title leaves comes too late.
  game.tap("title/start");
  // These touches land in the time between the start tap and the change of screen. Had any of them
  // counted, the balance, the item flags or the screen reached would differ from what is expected
  // below.
  for (const char* late : {"title/start", "title/item2", "title/item1", "title/toCustomize"})
    poke(game, game.object(late).worldPosition());
  game.runFor(1);
  EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"play"});
  EXPECT_EQ(game.store().QuillCoins, 0);
  EXPECT_TRUE(game.store().item2Flag);
  EXPECT_TRUE(game.store().item3Flag);
  EXPECT_FALSE(game.audio().playing("titleMusic"));
}

TEST(Title, AnItemCannotBeTakenFromTheBalanceOfTheLastVisit) {
  Game game;
  startOnTitle(game, 5000);
  game.jumpTo(game.stage().ranking);
  game.store().QuillCoins = 1499;
  game.jumpTo(game.stage().title);
  // The message goes out right after the jump, before the title has run at all, so a balance left
  // from the last visit would still read 5000. The real one is 1499, one coin short of an item.
  send(game.stage().title, &TitleRecieveMessage::item1Calc);
  EXPECT_FALSE(game.store().item1Flag);
  EXPECT_EQ(settledBalance(game), 1499);
}

TEST(Title, LeavingAnyOtherWayDropsTheItemsForFree) {
  Game game;
  startOnTitle(game, 4500);
  game.tap("title/item2");
  game.tap("title/toRanking");
  game.waitFor("ranking");
  // Leaving for the ranking gives the 1500 for the second item back, so the label returns to 4500
  // and the item is no longer chosen.
  game.tap("ranking/close");
  game.waitFor("title");
  EXPECT_EQ(settledBalance(game), 4500);
  EXPECT_FALSE(game.store().item2Flag);
  EXPECT_FALSE(game.showing("item2/chosen"));

  game.tap("title/item1");
  game.tap("title/toCustomize");
  game.runFor(1);
  EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"customize"});
  EXPECT_EQ(game.store().QuillCoins, 4500);
}

TEST(Title, TheGemBoxNeedsTenThousandCoinsThatAreNotSetAside) {
  Game game;
  startOnTitle(game, 10'000);
  game.tap("title/item1");
  // With one item set aside only 8500 of the 10000 coins are free, so the box is refused. Tapping
  // the item again frees its 1500 and the confirmation appears.
  game.tap("title/toGemBox");
  game.tap("title/notEnoughCoins/close");
  game.tap("title/item1");
  game.tap("title/toGemBox");
  game.tap("title/gemBoxConfirm/no");
  game.tap("title/toGemBox");
  game.tap("title/gemBoxConfirm/yes");
  game.runFor(1);
  EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"gemBox"});
  // Saying yes only leads to the gem box screen. The 10000 coins go when its button is tapped.
  game.tap("gemBox/tapButton");
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST(Title, TheWayRoundByTheGemBoxKeepsOneBalanceAndNoItem) {
  Game game;
  startOnTitle(game, 12'000);
  game.tap("title/item3");
  game.tap("title/toGemBox");
  game.tap("title/gemBoxConfirm/yes");
  // The first tap on the button takes 10000 of the 12000 coins. The second must take nothing more,
  // and the item chosen on the title is dropped without being charged, so 2000 remain.
  for (const char* button : {"gemBox/tapButton", "gemBox/skip", "gemBox/tapButton", "gemBox/exit"})
    game.tap(button);
  game.runFor(1);
  EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"customize"});
  EXPECT_EQ(game.number("customize/coins"), 2000);

  // The level costs 100 coins. The title must then show 1900, the balance as the other screen left
  // it, and the start must not charge for the item dropped earlier.
  game.tap("setGemsRoot_0/levelUp");
  game.tap("customize/exit");
  EXPECT_EQ(settledBalance(game), 1900);
  game.tap("title/start");
  game.waitFor("play");
  EXPECT_EQ(game.store().QuillCoins, 1900);
  EXPECT_FALSE(game.store().item3Flag);
}

TEST(Title, GivesUpOnTheRankingAfterFiveSecondsAndCanTryAgain) {
  BackendFaults faults;
  Game game(faults.options());
  startOnTitle(game);
  faults.stalled = true;
  game.tap("title/toRanking");
  game.runFor(4.8f);
  EXPECT_TRUE(game.showing("title/loading"));
  EXPECT_FALSE(game.canTap("title/start"));
  // This brings the wait to 5.4 seconds. At 4.8 the loading sign still stood and blocked the start
  // button, so the limit lies between the two.
  game.runFor(0.6f);
  EXPECT_FALSE(game.showing("title/loading"));
  EXPECT_EQ(game.text("title/errorInfo/message"), "Can not connect");

  faults.stalled = false;
  const int clicks = game.audio().plays("clickSE");
  game.tap("title/errorInfo/close");
  EXPECT_EQ(game.audio().plays("clickSE"), clicks + 1);
  game.tap("title/toRanking");
  game.runFor(1);
  EXPECT_EQ(game.activeScreens(), std::vector<std::string>{"ranking"});
}

TEST(Title, DrawsMissionsOnlyWhenTheCalendarMovesOn) {
  Game game({.now = std::chrono::local_days(std::chrono::year(2027) / 12 / 31) + 23h});
  int nextKind = 10;
  // Only draws from 0 to 33 are rigged. They give 10, 11, 12 and so on, so the numbers found in
  // the store tell how many draws were made and when.
  game.engine().random().rig = [&](int low, int high) {
    return low == 0 && high == 33 ? std::optional(nextKind++) : std::nullopt;
  };
  startOnTitle(game);
  systemScript& store = game.store();
  EXPECT_EQ(store.missionKind.items, (std::array{10, 11, 12}));
  EXPECT_EQ(store.missionFlag, 10);

  store.daylyMissionFlag[0] = true;
  store.missionNum = 77;
  // With the clock two days back the title leaves the missions alone: 10 stays current even though
  // it is marked as done. Once the clock is right again, still on the same day, the title moves on
  // to 11 without a new draw.
  game.device().clock -= 48h;
  showTitle(game);
  EXPECT_EQ(store.missionFlag, 10);
  game.device().clock += 48h;
  showTitle(game);
  EXPECT_EQ(store.missionFlag, 11);
  EXPECT_EQ(store.missionNum, 77);

  // The clock started at 23:00 on 31 December, so two more hours cross midnight and the year. The
  // next three numbers, 13 to 15, are drawn, and both the progress of 77 and the mark on the first
  // mission are cleared.
  game.device().clock += 2h;
  showTitle(game);
  const SavedGame& saved = afterRestart(game);
  EXPECT_EQ(saved.loginDay, 2028'01'01);
  EXPECT_EQ(saved.missionKind.items, (std::array{13, 14, 15}));
  EXPECT_FALSE(saved.daylyMissionFlag[0]);
  EXPECT_EQ(saved.missionFlag, 13);
  EXPECT_EQ(saved.missionNum, 0);
}

TEST(Title, ThundersEveryTwelveToTwentyFourSeconds) {
  Game game;
  startOnTitle(game);
  const auto claps = [&] {
    return game.audio().plays("kaminariA_SE") + game.audio().plays("kaminariB_SE") +
           game.audio().plays("kaminariC_SE");
  };
  for (int strike = 1; strike <= 3; ++strike) {
    // Coming to the title already took 0.7 seconds, so the first check falls at 11.9, just short
    // of twelve. The 13 seconds allowed after it end a little past twenty-four.
    game.runFor(11.2f);
    EXPECT_EQ(claps(), strike - 1);
    ASSERT_TRUE(game.runUntil([&] { return claps() == strike; }, 13));
    game.step(3);
    EXPECT_TRUE(game.showing("thunder01") || game.showing("thunder02") || game.showing("thunder03"));
  }
}

TEST(Title, AfterAResetNothingOfTheOldBalanceCanBeSpent) {
  GameOptions options;
  options.settings.developerMenu = true;
  Game game(options);
  startOnTitle(game, 20'000);
  game.tap("title/item1");
  game.tap("title/developer");
  game.tap("title/Reset data");
  game.tap("title/developer");
  // Before the reset the player had 20000 coins and one item set aside. Afterwards this tap must
  // find nothing to spend, and the start must not charge for the earlier item, which would push
  // the balance below 0.
  game.tap("title/item2");
  EXPECT_EQ(settledBalance(game), 0);
  EXPECT_NE(game.store().loginDay, 0);
  EXPECT_FALSE(game.store().item1Flag || game.store().item2Flag);
  game.tap("title/start");
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST(Title, KeepsItsBooksUnderRandomTaps) {
  constexpr int kCoins = 3100;
  // The first item stands twice in the list, so it is toggled twice as often as the others. With
  // 3100 coins two items fit and leave 100, so refusals come up as well.
  const std::vector<std::string> targets{"item1",
                                         "item2",
                                         "item3",
                                         "item1",
                                         "toHowTo",
                                         "howTo/close",
                                         "howTo/next",
                                         "toSettings",
                                         "settings/close",
                                         "toGemBox",
                                         "notEnoughCoins/close",
                                         "gemBoxConfirm/no",
                                         "gemBoxConfirm/yes",
                                         "toRanking",
                                         "start"};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Game game;
    startOnTitle(game, kCoins);
    // The finger has its own generator, seeded by the round, so a failing round can be repeated
    // from the seed in the trace.
    Random finger(seed);
    while (game.stage().title.active()) {
      const auto target = std::size_t(finger.between(0, int(targets.size()) - 1));
      poke(game, game.object("title/" + targets[target]).worldPosition());
      // Zero steps are possible, so two touches can fall into the same frame.
      game.step(finger.between(0, 12));
      ASSERT_EQ(game.activeScreens().size(), 1U);
    }

    const systemScript& store = game.store();
    int expected = kCoins + (store.firstBonus == kBonusPaid ? 30'000 : 0);
    if (game.stage().play.active()) {
      // The field has taken the first item's flag by now.
      const bool moreGems = game.scene().findAllWithTag("tum").size() > 27;
      // Only a start charges for items. With the second and third chosen and no bonus paid, 3100
      // less 3000 leaves 100. Any other way out of the title must leave the full amount, even the
      // way to the gem box.
      expected -= 1500 * (int(moreGems) + int(store.item2Flag) + int(store.item3Flag));
    }
    EXPECT_EQ(store.QuillCoins, expected);
    EXPECT_GE(store.QuillCoins, 0);
  }
}

TEST(TitleVideo, PaysOnceAndIsOfferedAgainAfterTenMinutes) {
  Game game;
  startOnTitle(game, 3000);
  game.tap("title/item1");
  game.tap("title/watchVideo");
  EXPECT_FALSE(game.audio().playing("titleMusic"));
  game.waitFor("title/rewardBanner");
  game.runFor(1);
  EXPECT_EQ(game.text("rewardBanner/text"), "+200 Quill Coin!");
  EXPECT_FALSE(game.canTap("title/watchVideo"));
  EXPECT_TRUE(game.audio().playing("titleMusic"));

  game.waitFor("title/addCoins");
  EXPECT_EQ(game.text("addCoins/text"), "+200");
  game.step(2);
  // The reward moves into the balance a little at a time: 197 still to come and 1503 on the label
  // make 1700 together. That is 1500 left beside the chosen item, plus the 200.
  EXPECT_EQ(game.text("addCoins/text"), "+197");
  EXPECT_EQ(game.number("title/coins"), 1503);
  EXPECT_EQ(settledBalance(game), 1700);
  EXPECT_FALSE(game.showing("title/addCoins"));

  // The item was only set aside, so the store holds the full 3000 and the reward.
  EXPECT_EQ(afterRestart(game).QuillCoins, 3200);
  showTitle(game);
  EXPECT_TRUE(game.text("title/countdown").starts_with("9 : 5"));
  // Puts the clock 9 minutes and 5 seconds before the next offer, to show that the seconds are
  // padded to two digits and the minutes are not.
  game.device().clock = game.store().nextTime - 9min - 5s;
  game.step();
  EXPECT_EQ(game.text("title/countdown"), "9 : 05");
  EXPECT_FALSE(game.showing("title/watchVideo"));
  game.device().clock += 9min + 5s;
  game.runFor(1);
  EXPECT_TRUE(game.canTap("title/watchVideo"));
}

TEST(TitleVideo, AQuitWhileItsBannerShowsKeepsTheCoinsAndTheWaitTogether) {
  Game game;
  startOnTitle(game);
  game.tap("title/watchVideo");
  // Stops at the step in which the coins arrive, so the clock read below is the moment of payment.
  // The restart then shows that the coins and the ten-minute wait were already saved.
  ASSERT_TRUE(game.runUntil([&game] { return game.store().QuillCoins == 200; }));
  EXPECT_TRUE(game.showing("title/rewardBanner"));
  const DateTime paidAt = game.device().now();
  const SavedGame& saved = afterRestart(game);
  EXPECT_EQ(saved.QuillCoins, 200);
  EXPECT_EQ(saved.nextTime, paidAt + 10min);
}

TEST(TitleVideo, GivenUpItPaysNothingAndStaysOnOffer) {
  Game game;
  startOnTitle(game);
  game.tap("title/watchVideo");
  // Closing the video early pays nothing and starts no wait, so the button can be tapped again at
  // once.
  game.tap("video/close");
  EXPECT_EQ(settledBalance(game), 0);
  EXPECT_TRUE(game.audio().playing("titleMusic"));
  EXPECT_TRUE(game.audio().playing("kankyo"));
  EXPECT_TRUE(game.canTap("title/watchVideo"));
}

TEST(TitleVideo, SaysSoWhileThereIsNoVideo) {
  Game game;
  game.ads().setVideoAvailable(false);
  startOnTitle(game);
  EXPECT_EQ(game.text("title/countdown"), "Now Loading");
  EXPECT_FALSE(game.showing("title/watchVideo"));
}

TEST(WelcomeBonus, IsPaidAtTheFirstCloseOfTheHowToEvenAfterAQuit) {
  Game game;
  startOnTitle(game);
  EXPECT_TRUE(game.showing("title/bonusMarker"));
  game.tap("title/toHowTo");
  // Quitting with the instructions open pays nothing yet. The marker is gone afterwards, but the
  // bonus is still owed and comes with the first close.
  EXPECT_EQ(afterRestart(game).QuillCoins, 0);

  showTitle(game);
  EXPECT_FALSE(game.showing("title/bonusMarker"));
  game.tap("title/toHowTo");
  game.tap("howTo/close");
  EXPECT_EQ(afterRestart(game).QuillCoins, 30'000);

  showTitle(game);
  game.tap("title/toHowTo");
  // A second close pays nothing, so the balance stays at 30000.
  game.tap("howTo/close");
  EXPECT_EQ(settledBalance(game), 30'000);
}

TEST(WelcomeBonus, CanBeSpentWhileItIsCountedAndLeavesTheVideoOnOffer) {
  Game game;
  startOnTitle(game);
  game.tap("title/toHowTo");
  game.tap("howTo/close");
  game.runFor(1);
  EXPECT_FALSE(game.canTap("title/start"));
  // The start is blocked while the bonus is counted up, but an item can already be chosen. Its
  // 1500 leave 28500 on the label.
  game.tap("title/item3");
  EXPECT_EQ(settledBalance(game), 28'500);
  EXPECT_TRUE(game.canTap("title/watchVideo"));
}

}  // namespace
}  // namespace quill::test
