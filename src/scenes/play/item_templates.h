#pragma once

#include "platform/engine/template.h"
#include "platform/graphics/gem_view.h"
#include "play/items/item_script.h"

namespace quill {

/// The gem that a broken raw stone releases, to be sent `ItemCalc`. It removes itself, at the latest when the
/// game ends.
Template flyingItemTemplate(const ItemScript::Partners& partners);
/// The picture of an item, as `itemPicture` names it, on the field or on a canvas.
GemView& itemGem(GameObject& parent, Vec2 at, float radius);
/// The effects on the item slot, in canvas units: an item arrives, and it is used.
Template itemArrivalTemplate();
Template itemUseTemplate();

}  // namespace quill
