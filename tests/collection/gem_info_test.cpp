/*
 * Checks the gem information panel on a host object of its own. Each show switches on the backdrop
 * and the panel and sends drawCalc, which draws from the store, so a test changes the record or
 * the language first and calls show afterwards.
 */
#include <gtest/gtest.h>

#include "data/language.h"
#include "messages/gem_info_recieve_message.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/gem_info/gem_info_panel.h"
#include "support/game.h"

namespace quill::test {
namespace {

class GemInfo : public testing::Test {
 protected:
  GemInfo() {
    game.jumpTo(screen);
    screen.add<Canvas>();
  }

  void show(int gemId) {
    backdrop.setActive(true);
    panel.setActive(true);
    send(panel, &GemInfoRecieveMessage::drawCalc, gemId);
  }

  std::string line(const std::string& name) const { return game.text("host/gemInfo/" + name); }
  int shownGem() const { return game.object("host/showcase/gem").get<GemView>().shown(); }

  Game game;
  // This object and the two below live in the scene of game, so game has to be declared before
  // them.
  GameObject& screen = game.scene().root().addChild("host");
  GameObject& backdrop = screen.addChild("backdrop");
  GameObject& panel = addGemInfoPanel(screen, game.store(), backdrop);
};

TEST_F(GemInfo, ShowsTheRecordAndClosesWithItsBackdrop) {
  Gems_s& peridot = game.store().gemData[7];
  peridot.GemLevel = 2;
  peridot.exp = 64;
  peridot.nextExp = 150;
  peridot.skillRank = 3;
  peridot.magnification = 1.1f;
  show(7);
  EXPECT_EQ(shownGem(), 7);
  EXPECT_EQ(game.object("host/skill/skillImg").get<Image>().sprite.name(), "skills/middle_explosion");
  EXPECT_EQ(line("nameText"), "Peridot");
  EXPECT_EQ(line("skillnameText"), "Middle Explosion");
  EXPECT_EQ(line("lvText"), "LV : 2");
  EXPECT_EQ(line("nextText"), "next level : 64/150");
  // The base score of 24 times 1.1 is 26.4, which is rounded up.
  EXPECT_EQ(line("scoreText"), "Score : 27");
  EXPECT_EQ(line("skillrankText"), "Skill Rank : 3");
  EXPECT_EQ(line("rankBonusText"), "Rank Bonus : x1.1");

  game.tap("host/closeInfo");
  game.runFor(0.3f);
  EXPECT_FALSE(panel.active());
  EXPECT_FALSE(backdrop.active());

  game.store().language = kArabic;
  show(100);
  EXPECT_EQ(line("nextText"), "0/10 : التالى");
  EXPECT_EQ(line("rankBonusText"), "1 : رتبة مكافأة");
}

TEST_F(GemInfo, AnUnknownGemOrLanguageLeavesTheTexts) {
  show(0);
  show(17);
  // There is no gem 17, so the view goes blank while the texts of gem 0 stay. The unknown language
  // leaves them standing too, which is why gem 101 appears beside the name and score of the ruby.
  EXPECT_EQ(shownGem(), GemView::kNothing);
  game.store().language = kLanguageCount;
  show(101);
  EXPECT_EQ(shownGem(), 101);
  EXPECT_EQ(line("nameText"), "Ruby");
  EXPECT_EQ(line("scoreText"), "Score : 10");
}

}  // namespace
}  // namespace quill::test
