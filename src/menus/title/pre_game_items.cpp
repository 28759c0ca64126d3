/*
 * Sets coins aside for chosen items until charge takes them, and keeps the store's flags, the
 * buttons and the title's animator in step.
 */
#include "menus/title/pre_game_items.h"

#include <utility>

#include "data/prices.h"

namespace quill {

void PreGameItems::toggle(std::size_t item) {
  const bool choosing = !((*sysCash_).*kItems.at(item).chosen);
  // Only a new choice needs coins; a chosen item can be dropped without any. At a price of 100,
  // 250 coins allow two choices, and the third is refused with 50 left.
  if (choosing && !itemFlag()) return;
  useCoin += choosing ? kPreGameItemPrice : -kPreGameItemPrice;
  setChosen(item, choosing);
  AnmCash_->setTrigger(kItems.at(item).trigger);
  if (choosing) setup_.itemButton.at(item)->instantiate(setup_.selEff);
  itemFlagCalc();
}

void PreGameItems::clear() {
  useCoin = 0;
  for (std::size_t item = 0; item < kCount; ++item) setChosen(item, false);
}

// Emptying useCoin in the same step leaves coinNum unchanged and makes a second call take nothing.
void PreGameItems::charge() { sysCash_->QuillCoins -= std::exchange(useCoin, 0); }

void PreGameItems::itemFlagCalc() {
  for (const auto& button : setup_.itemButton) button->get<Animator>().setBool("Flag", itemFlag());
}

void PreGameItems::dimButtons() {
  for (const auto& button : setup_.itemButton) button->get<Animator>().setBool("On", false);
}

bool PreGameItems::itemFlag() const { return coinNum() >= kPreGameItemPrice; }

void PreGameItems::setChosen(std::size_t item, bool chosen) {
  (*sysCash_).*kItems.at(item).chosen = chosen;
  setup_.itemButton.at(item)->get<Animator>().setBool("On", chosen);
  AnmCash_->setBool(kItems.at(item).boolean, chosen);
}

}  // namespace quill
