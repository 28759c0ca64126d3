#pragma once

#include "menus/title/pre_game_items.h"
#include "platform/ui/text.h"

namespace quill {

struct ItemCards {
  GameObject& row;
  PreGameItems::Setup items;
  std::array<Ref<Text>, PreGameItems::kCount> texts;
};

/// Adds the buttons "item1" to "item3" in a row 940 x 270, bound to the title on `titleRoot`.
ItemCards addItemCards(GameObject& parent, Vec2 at, GameObject& titleRoot);

/// Gives the title's animator its answers to the items: a sound for each, and a jolt of the `purse`.
void addItemClips(Animator& title, GameObject& purse);

}  // namespace quill
