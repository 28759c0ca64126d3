// The organize mode of the customize screen.

#include "collection/customize/customize_script.h"
#include "data/system_script.h"
#include "messages/set_gem_recieve_message.h"
#include "messages/set_recieve_message.h"
#include "platform/animation/animator.h"

namespace quill {

void customizeScript::organizationCalc() {
  setup_.animator->setTrigger("setting_start");
  redrawCalc();
  click();
}

void customizeScript::orgaOKCalc() {
  setup_.animator->setTrigger("setting_end");
  select(kNoSlot);
  save(kSavePlayer);
  click();
  for (const int gemId : setup_.sysCash->set) save(gemId);
}

void customizeScript::orgaReturnCalc() {
  setup_.animator->setTrigger("setting_end");
  if (setNumber == kNoSlot) return;
  select(kNoSlot);
  click();
}

void customizeScript::selectCalc(int slot) { select(slot == setNumber ? kNoSlot : slot); }

void customizeScript::select(int slot) {
  if (setNumber != kNoSlot) send(slotButton(setNumber), &SetRecieveMessage::selectDisabled);
  setNumber = slot;
  tapSet = slot != kNoSlot;
  if (tapSet) send(slotButton(slot), &SetRecieveMessage::selectEnabled);
  list_.drawTypeCalc(tapSet ? std::optional(familyOfSlot(slot)) : std::nullopt);
}

void customizeScript::changeGemCalc(int slot, int gemId) {
  systemScript& store = *setup_.sysCash;
  if (familyOfGem(gemId) != familyOfSlot(slot)) return;
  const int displaced = store.set[slot];
  const int vacated = store.gemData[gemId].position;

  if (vacated != kNoSlot) store.set[vacated] = displaced;
  store.gemData[displaced].position = vacated;
  store.set[slot] = gemId;
  store.gemData[gemId].position = slot;
  // This one write decides the change: should the gems' own records not follow, the next load mends them.
  save(kSavePlayer);

  drawSlot(slot, *setup_.setEff1);
  if (vacated == kNoSlot) {
    save(displaced);
  } else if (vacated != slot) {
    drawSlot(vacated, *setup_.setEff2);
  }
  select(kNoSlot);
  redrawCalc();
}

// The slot button also saves the gem that it is given.
void customizeScript::drawSlot(int slot, GameObject& effect) {
  const int gemId = setup_.sysCash->set[slot];
  send(slotButton(slot), &SetRecieveMessage::drawGems, gemId);
  send(allObj[slot], &SetGemRecieveMessage::drawGems, gemId);
  // Off first, in case it is still playing for the change before.
  effect.setActive(false);
  effect.position = slotButton(slot).position;
  effect.setActive(true);
}

}  // namespace quill
