/*
 * Tells each arriving object of the coin layer that it was collected, then adds one to the count,
 * plays the effect and updates the display.
 */
#include "play/coins/coin_add_script.h"

#include "numbers/score_script.h"
#include "play/coins/coin_script.h"

namespace quill {

void coinAddScript::onTriggerEnter(GameObject& other) {
  if (other.layer != kCoinLayer) return;
  send(other, &coinRecieveMessage::coinCollisionCalc);
  coin_ += 1;
  setup_.coinNum->get<scoreScript>().nowScore += 1;
  setup_.coinRoot->instantiate(setup_.coinGetEff);
  send(setup_.coinNum, &ScoreRecieveMessage::ScoreCalc, coin_);
}

}  // namespace quill
