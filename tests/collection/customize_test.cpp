#include <gmock/gmock.h>

#include "customize_fixture.h"
#include "data/language.h"
#include "scenes/customize/gem_panel.h"
#include "support/player.h"

namespace quill::test {
namespace {

using Customize = CustomizeFixture;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST_F(Customize, EachVisitListsTheGemsOwnedThenInRowsOfFour) {
  const auto listed = [this] {
    std::string names;
    for (const auto& cell : game.object("customize/grid").children()) names += cell->name.substr(3);
    return names;
  };
  enterWith(0);
  EXPECT_EQ(listed(), "_0_1_2_3_4_5_6_100_200_201_202");
  game.tap("customize/exit");
  game.waitFor("title");
  EXPECT_FALSE(game.stage().customize.active());

  gem(12).Enable = 1;
  game.tap("title/toCustomize");
  game.waitFor("customize");
  EXPECT_EQ(listed(), "_0_1_2_3_4_5_6_12_100_200_201_202");
  EXPECT_EQ(game.object("gem_12").position, Vec3(790, -420, 0));
  EXPECT_EQ(game.object("gem_100").position, Vec3(160, -670, 0));
  EXPECT_EQ(game.object("customize/gemsRoot").children().size(), 11U);
  EXPECT_TRUE(game.audio().playing("collectionMusic"));
}

TEST_F(Customize, OnlyTheViewThatIsSeenTakesTaps) {
  enterWith(0);
  for (const bool organizing : {false, true, false}) {
    game.runFor(0.5f);
    for (const std::string& path :
         {panel(0, "details"), panel(8, "levelUp"), std::string("customize/exit")}) {
      EXPECT_EQ(game.canTap(path), !organizing) << path;
    }
    for (const char* path : {"customize/slot0", "customize/gem_0", "customize/ok"}) {
      EXPECT_EQ(game.canTap(path), organizing) << path;
    }
    game.tap(organizing ? "customize/ok" : "customize/organize");
  }
}

TEST_F(Customize, PlayTellsTheBackendTheBalanceIfItCan) {
  registerAtOnce(game);
  for (const auto& [reachable, coins] : {std::pair{true, 700}, std::pair{false, 900}}) {
    faults.reachable = reachable;
    enterWith(coins);
    game.tap("customize/toPlay");
    game.waitFor("title");
    faults.reachable = true;
    EXPECT_EQ(std::get<int>(backendRecord(game).at("QuillCoin_free")), 700);
  }
}

TEST_F(Customize, TheGemBoxAsksFirstAndNeedsItsFullPriceNow) {
  enterWith(10'099);
  game.tap(panel(0, "levelUp"));
  game.tap("customize/toGemBox");
  game.tap("customize/notEnoughCoins/close");

  game.store().QuillCoins = 10'000;
  game.tap("customize/toGemBox");
  EXPECT_EQ(game.text("customize/gemBoxConfirm/question"),
            "Can you open the treasure box?\n(10,000 Quill Coins required)");
  game.tap("customize/gemBoxConfirm/no");
  game.tap("customize/toGemBox");
  EXPECT_EQ(game.store().QuillCoins, 10'000);
  game.tap("customize/gemBoxConfirm/yes");
  EXPECT_FALSE(game.canTap("customize/exit"));
  game.waitFor("gemBox");
  game.runFor(1);
  EXPECT_FALSE(game.stage().customize.active());
  EXPECT_FALSE(game.stage().title.active());
  game.tap("gemBox/tapButton");
  EXPECT_EQ(game.store().QuillCoins, 0);
  game.restart();
  EXPECT_EQ(game.store().QuillCoins, 0);
}

TEST_F(Customize, TheZoneHeadingIsInThePlayersOwnLanguage) {
  const std::pair<int, const char*> rows[] = {{kJapanese, "- ゾーン -"}, {kItalian, "- Zona -"},
                                              {kSpanish, "- Zona -"},    {kGerman, "- Zone -"},
                                              {kDutch, "- Zone -"},      {kLanguageCount, "- Zone -"}};
  for (const auto& [language, heading] : rows) {
    game.store().language = language;
    enterWith(0);
    EXPECT_EQ(game.text("customize/zoneText"), heading) << language;
  }
}

TEST_F(Customize, APanelMadeForAnObjectWithoutTheScreensRulesFailsAsItIsMade) {
  GameObject& elsewhere = game.scene().root().addChild("elsewhere");
  EXPECT_THAT([&] { elsewhere.instantiate(customize::gemPanelTemplate(game.store(), elsewhere)); },
              ThrowsMessage<std::logic_error>(StrEq("elsewhere has no component quill::customizeScript")));
}

}  // namespace
}  // namespace quill::test
