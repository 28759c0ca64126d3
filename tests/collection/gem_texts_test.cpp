/*
 * Checks the texts that gemTexts puts together for a gem id and a language. The information panel
 * and the card word the same skill differently, so both versions are compared, and every language
 * has to cover every gem.
 */
#include "collection/texts/gem_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/gem_ids.h"
#include "data/language.h"

namespace quill::test {
namespace {

long lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n') + 1; }

TEST(GemTexts, PanelAndCardHaveTheirOwnEnglish) {
  const GemTexts hellfire = gemTexts(8, kEnglish).value();
  EXPECT_EQ(hellfire.name, "Hellfire");
  EXPECT_EQ(hellfire.cardName, "hellfire");
  EXPECT_EQ(hellfire.type, "Type : Normal");
  EXPECT_EQ(hellfire.grade, "Grade : ★★★★");
  EXPECT_EQ(hellfire.skillInfo, "Cause fire of hell\nWhen the rank goes up\nthe range gets bigger.");
  EXPECT_EQ(hellfire.cardSkillInfo, "Combining more than 5 causes\na fire of hell");

  const GemTexts opal = gemTexts(203, kEnglish).value();
  EXPECT_EQ(opal.type, "Type : Zone");
  EXPECT_EQ(opal.skillInfo, "If you join 12 or more\nIncrease remaining time");
  EXPECT_EQ(opal.cardSkillInfo, "When 12 or more are combined\nthe remaining time increases");

  EXPECT_EQ(gemTexts(7, kArabic)->grade, "★★ : درجة");
}

TEST(GemTexts, EveryLanguageTellsAllGemsAndSkillsApart) {
  const std::map<GemFamily, long> linesOf{
      {GemFamily::kNormal, 3}, {GemFamily::kSpecial, 1}, {GemFamily::kZone, 2}};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    std::set<std::string> names;
    std::set<std::string> skills;
    std::set<std::string> cards;
    for (const int id : kGemIds) {
      // value() throws where a gem has no texts, so a gap in a language fails the test here.
      const GemTexts texts = gemTexts(id, language).value();
      names.insert(texts.name);
      skills.insert(texts.skillName);
      cards.insert(texts.cardSkillInfo);
      EXPECT_NE(texts.cardSkillInfo, texts.skillInfo) << id;
      EXPECT_EQ(lines(texts.skillInfo), linesOf.at(familyOfGem(id))) << id;
    }
    EXPECT_EQ(names.size(), 29u);
    // Gems can share a skill, as 7 and 9 do, so 29 gems have 12 skills. A smaller set means that
    // two skills read alike in this language.
    EXPECT_EQ(skills.size(), 12u);
    EXPECT_EQ(cards.size(), 12u);
  }
}

TEST(GemTexts, ThereAreNoneForUnknownGemsOrLanguages) {
  // 17, 102 and 210 each come right after the last id of a family: 16, 101 and 209.
  for (const int id : {-1, 17, 102, 210}) EXPECT_FALSE(gemTexts(id, kEnglish)) << id;
  for (const int language : {-1, 12}) EXPECT_FALSE(gemTexts(0, language)) << language;
}

}  // namespace
}  // namespace quill::test
