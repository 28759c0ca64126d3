/*
 * Turns requests from two screens into loads and showings of a single video, and the events that
 * come back into messages. A request hooks its use up to the queue, which onUpdate empties to pay
 * rewards and load again. Both show methods go ahead only when a video is loaded, and stop the
 * music first.
 */
#include "online/ad_controller_script.h"

#include "messages/reward_offer.h"
#include "messages/title_recieve_message.h"
#include "messages/ui_recieve_message.h"

namespace quill {

void adControllerScript::onCreate() {
  platform().ads.initialize(platform().settings.adIdentifier);
  rewardBasedVideoA = rewardBasedVideoB = &video();
}

void adControllerScript::onUpdate() {
  // takeAll empties the queue under its lock, so the entries are handled unlocked and an event
  // raised meanwhile waits for the next frame.
  for (const AdEventQueue::Entry& entry : events_.takeAll()) {
    switch (entry.event) {
      case RewardedVideo::Event::kRewarded: reward(entry.use); break;
      case RewardedVideo::Event::kClosed: closed(entry.use); break;
      case RewardedVideo::Event::kFailedToLoad:
        // The buttons stay masked until a screen asks again.
        break;
    }
  }
}

void adControllerScript::showAdTest() {
  const auto* title = setup_.titleRoot->find<RewardOffer>();
  if (title == nullptr || !title->rewardOffered() || !video().isLoaded()) return;
  send(setup_.titleRoot, &TitleRecieveMessage::stopMusicCalc);
  show();
}

void adControllerScript::showAdTestB() {
  if (!video().isLoaded()) return;
  send(setup_.uiObj, &UIRecieveMessage::stopAllMusic);
  show();
}

RewardedVideo& adControllerScript::video() const { return platform().ads.rewardedVideo(); }

void adControllerScript::request(AdUse use) {
  // exchange returns the old flag, so a use adds its handler on its first request only. A second
  // handler would queue every event twice.
  if (!std::exchange(registered_.at(static_cast<std::size_t>(use)), true)) {
    video().addHandler(events_.handlerFor(use));
  }
  video().load(platform().settings.adUnit);
}

void adControllerScript::show() {
  closeAwaited_ = true;
  video().show();
}

void adControllerScript::reward(AdUse use) {
  if (use == AdUse::kCoins) {
    send(setup_.titleRoot, &TitleRecieveMessage::rewardedVideoCalc);
  } else {
    send(setup_.uiObj, &UIRecieveMessage::extraDraw);
  }
}

void adControllerScript::closed(AdUse use) {
  request(use);
  if (!std::exchange(closeAwaited_, false)) return;
  for (const auto& listener : closeListeners_) listener();
}

}  // namespace quill
