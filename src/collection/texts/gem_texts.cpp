/*
 * Assembles a gem's display texts by joining its fixed facts with rows of the text table. gemTexts
 * checks both arguments first, then takes the name row by position and the skill row by skill
 * value, and lays the texts out by gem family. English card wording replaces the general one last.
 */
#include "collection/texts/gem_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "collection/texts/gem_text_table.h"

namespace quill {
namespace {

namespace table = gem_text_table;

// gemTexts picks a name row by gemIndex, so the rows must stand in the order of kGemIds.
static_assert(std::ranges::equal(table::kNames, kGemIds, {}, &table::Name::id));
// With exactly one row for each gem's skill, the search in skillOf cannot miss, so its result is
// dereferenced unchecked.
static_assert(std::ranges::all_of(kGems, [](const GemFacts& gem) {
  return std::ranges::count(table::kSkills, gem.skill, &table::Skill::id) == 1;
}));

const table::Skill& skillOf(int gemId) {
  return *std::ranges::find(table::kSkills, gemFacts(gemId).skill, &table::Skill::id);
}

std::string stars(int count) {
  std::string row;
  for (int i = 0; i < count; ++i) row += "★";
  return row;
}

}  // namespace

std::optional<GemTexts> gemTexts(int gemId, int language) {
  if (!isGemId(gemId) || !isLanguage(language)) return std::nullopt;
  const auto say = [language](const Localized& row) { return std::string(*row.in(language)); };
  const table::Name& name = table::kNames[std::size_t(gemIndex(gemId))];
  const table::Skill& skill = skillOf(gemId);

  GemTexts texts;
  texts.name = texts.cardName = say(name.text);
  texts.skillName = say(skill.name);
  texts.grade = fmt::format(fmt::runtime(say(table::kGrade)), stars(gemFacts(gemId).grade));

  const std::string effect = say(skill.effect);
  switch (familyOfGem(gemId)) {
    case GemFamily::kNormal:
      texts.type = say(table::kNormalType);
      // rankGain is dereferenced only here, so the skill of a normal gem has to have one.
      texts.skillInfo = effect + '\n' + say(table::kWithRank) + '\n' + say(*skill.rankGain);
      texts.cardSkillInfo = say(table::kFromFive) + '\n' + effect;
      break;
    case GemFamily::kSpecial:
      texts.type = say(table::kSpecialType);
      texts.skillInfo = effect;
      texts.cardSkillInfo = say(table::kCardAnyGem);
      break;
    case GemFamily::kZone:
      texts.type = say(table::kZoneType);
      texts.skillInfo = say(table::kFromTwelve) + '\n' + effect;
      texts.cardSkillInfo = say(table::kCardFromTwelve) + '\n' + effect;
      break;
  }

  // This follows the switch because its cases fill cardSkillInfo whatever the language.
  if (language == kEnglish) {
    if (name.englishCard != nullptr) texts.cardName = name.englishCard;
    texts.cardSkillInfo = skill.englishCard;
  }
  return texts;
}

Sprite skillIcon(int gemId) { return skillOf(gemId).icon; }

}  // namespace quill
