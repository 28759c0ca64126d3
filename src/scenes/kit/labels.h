#pragma once

#include "data/language.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/text.h"
#include "scenes/kit/palette.h"

namespace quill::kit {

/// A text that stays as it is, or that a screen's rules fill in.
Text& label(GameObject& parent, std::string name, Vec2 at, TextStyle style, std::string text = "");
/// A text of the scene's own, which follows the player's language by itself.
Text& label(GameObject& parent, std::string name, Vec2 at, TextStyle style, const Localized& row);

/// Puts a ribbon, 760 x 150, on `holder`. Returns the words on it.
Text& ribbon(GameObject& holder, const Sprite& sprite);
/// Makes `text` show `row` in the player's language, whenever that changes.
void localize(Text& text, const Localized& row);

}  // namespace quill::kit
