/*
 * Moves the time-up offer between its two faces, the video beside END and then the extra-start
 * button, by switching objects and setting texts. reset and showExtraStart both clear
 * drawContineu, so updateMask does not touch the mask again until the offer is back on screen.
 */
#include "play/screen/continue_offer.h"

#include "online/ad_controller_script.h"
#include "play/texts/play_texts.h"

namespace quill {

void ContinueOffer::reset(int language) {
  drawContineu = false;
  setup_.endButton->setActive(true);
  setup_.rewardedButton->setActive(true);
  setup_.rewardedMask->setActive(false);
  setup_.extraStartButton->setActive(false);
  setup_.extraText->setActive(true);
  setText(*setup_.enchoText, texts::kWatchForExtraTime, language);
  setText(*setup_.extraTimeText, texts::kExtraTime, language);
  setText(*setup_.endText, texts::kEndGame, language);
}

void ContinueOffer::updateMask() const {
  if (!drawContineu) return;
  // Asked again on each call, so the mask lifts once a video has loaded.
  setup_.rewardedMask->setActive(!setup_.adObj->get<adControllerScript>().rewardBasedVideoB->isLoaded());
}

void ContinueOffer::showExtraStart(int language) {
  drawContineu = false;
  setup_.endButton->setActive(false);
  setup_.rewardedButton->setActive(false);
  setup_.rewardedMask->setActive(false);
  setup_.extraStartButton->setActive(true);
  setup_.extraText->setActive(true);
  setText(*setup_.enchoText, texts::kExtraTimeEarned, language);
}

}  // namespace quill
