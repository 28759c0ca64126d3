/*
 * Runs the customize screen while it is on. Switching on builds the gem panels and the list from
 * the saved game, and switching off destroys them. The panels spend coins in that same saved game,
 * so the balance is read back from there and never kept here. An exit takes two steps: leaveTo
 * notes the destination and starts the clip, and transitionCalc swaps the screens at its end.
 * While destination_ is set, further exits and the gem-box button do nothing.
 */
#include "collection/customize/customize_script.h"

#include <utility>

#include "collection/customize/places.h"
#include "collection/texts/customize_texts.h"
#include "data/prices.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "messages/gem_info_recieve_message.h"
#include "messages/ranking_data_recieve_message.h"
#include "messages/score_recieve_message.h"
#include "messages/set_gem_recieve_message.h"
#include "messages/set_recieve_message.h"
#include "online/player_record.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace quill {

void customizeScript::onEnable() {
  const systemScript& store = *setup_.sysCash;
  setNumber = kNoSlot;
  tapSet = false;
  destination_ = nullptr;
  countDown.stop();
  // drawSlot switches the effects on and leaves them so; without this, one from an earlier visit
  // would show again.
  setup_.setEff1->setActive(false);
  setup_.setEff2->setActive(false);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    slotButton(slot).position = {customize::kSlotButtonPlaces[slot], 0};
    GameObject& panel = setup_.gemsRoot->instantiate(setup_.gemObj, {customize::kGemPanelPlaces[slot], 0});
    panel.name = "setGemsRoot_" + std::to_string(slot);
    allObj[slot] = panel;
    send(panel, &SetGemRecieveMessage::drawGems, store.set[slot]);
  }
  showCoins(store.QuillCoins);
  list_.build(*setup_.content, setup_.scrollViewGemObj, store);

  setText(*setup_.setumeiText, customize::kTapToSet, store.language);
  setText(*setup_.customizeText, texts::kCustomize, store.language);
  setText(*setup_.normalText, texts::kNormalHeading, store.language);
  setText(*setup_.specialText, texts::kSpecialHeading, store.language);
  setText(*setup_.zoneText, texts::kZoneHeading, store.language);
}

// More than a redraw: each slot button writes the id back into the line-up and saves that gem.
void customizeScript::onStart() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    send(slotButton(slot), &SetRecieveMessage::drawGems, setup_.sysCash->set[slot]);
  }
}

void customizeScript::onUpdate() {
  // The saved balance is already the lower one, so the count ends on it. Paying 700 out of 900
  // coins takes off 23 a frame, reaches 210 after 30 frames and then jumps to 200.
  if (countDown.running()) showCoins(countDown.next(setup_.sysCash->QuillCoins));
}

void customizeScript::onDisable() {
  // onEnable makes a new set each time, so panels left here would pile up.
  for (Handle<GameObject>& panel : allObj) destroy(panel);
  list_.clear();
}

void customizeScript::exitCalc() { leaveTo(*setup_.title); }

void customizeScript::playCalc() {
  // leaveTo has the same test, but a second tap must not get as far as saving and clicking again.
  if (destination_) return;
  save(kSavePlayer);
  // A best that an earlier game left unsent may go with it, and change the rank that a record has to beat.
  updatePlayerRecord(*setup_.sysCash,
                     {.fields = {RecordField::kCoins}, .onBestSent = [ranking = setup_.rankingObj](int) {
                        send(ranking, &rankingDataRecieveMessage::getMyRank);
                      }});
  click();
  leaveTo(*setup_.title);
}

void customizeScript::leaveTo(GameObject& screen) {
  if (destination_) return;
  destination_ = screen;
  setup_.animator->setTrigger("end");
}

void customizeScript::transitionCalc() {
  if (!destination_) return;
  // Cleared in the same step, so that a repeated call finds no destination and the next visit can
  // leave again.
  std::exchange(destination_, nullptr)->setActive(true);
  object().setActive(false);
}

void customizeScript::gemBoxCalc() {
  if (destination_) return;
  // A balance of exactly the price is enough. Nothing is charged here or on Yes, which only leads
  // to the gem-box screen.
  if (setup_.sysCash->QuillCoins < kGemBoxPrice) {
    emptyCoinsCalc();
    return;
  }
  setup_.dealObj->setActive(true);
  click();
  setText(*setup_.queryTxt, texts::kOpenTreasureBox, setup_.sysCash->language);
}

void customizeScript::orgaYesCalc() {
  setup_.dealObj->setActive(false);
  leaveTo(*setup_.gemBoxRoot);
}

void customizeScript::orgaNoCalc() { setup_.dealObj->setActive(false); }

void customizeScript::emptyCoinsCalc() {
  // Switches off the panels' second gem images, which the scene can raise above the screen.
  returnOrder();
  setup_.emptyCoinRoot->setActive(true);
  setup_.animator->setTrigger("ToIdle");
  setText(*setup_.emptyText, texts::kNotEnoughCoins, setup_.sysCash->language);
  setText(*setup_.closeText, texts::kClose, setup_.sysCash->language);
}

void customizeScript::emptycoinsCancelCalc() { setup_.emptyCoinRoot->setActive(false); }

void customizeScript::returnOrder() {
  for (const Handle<GameObject>& panel : allObj) send(panel, &SetGemRecieveMessage::returnSortingOrder);
}

void customizeScript::DrawInformation(int gemId) {
  setup_.blurObj->setActive(true);
  setup_.gemInfoObj->setActive(true);
  send(setup_.gemInfoObj, &GemInfoRecieveMessage::drawCalc, gemId);
}

void customizeScript::showCoins(int coins) {
  send(setup_.coinObj, &ScoreRecieveMessage::ScoreCalc, float(coins));
}

void customizeScript::click() { object().instantiate(setup_.clickSE); }

// The code is either kSavePlayer or the id of the one gem to write.
void customizeScript::save(int code) { send(setup_.sysCash->object(), &SysRecieveMessage::SaveCalc, code); }

}  // namespace quill
