#pragma once

#include <optional>
#include <string>

#include "platform/graphics/sprite.h"

namespace quill {

/// Everything the game says about one gem in one language. The gem box's card, the odds panel and the
/// information panel all read it from here.
struct GemTexts {
  std::string name;
  /// "Type : Normal"
  std::string type;
  std::string skillName;
  /// "Grade : ★★"
  std::string grade;
  /// For the information panel: what the skill does, and what a higher rank adds.
  std::string skillInfo;

  /// For the card: the name as it spells it, and what sets the skill off.
  std::string cardName;
  std::string cardSkillInfo;
};

/// Nothing for an id that is no gem's or a language that the game does not have.
std::optional<GemTexts> gemTexts(int gemId, int language);

/// The picture of the gem's skill. Throws for an id that is no gem's.
Sprite skillIcon(int gemId);

}  // namespace quill
