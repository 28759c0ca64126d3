/*
 * Decides at each step what the video button shows. While the wait runs it draws a countdown; once
 * that is over, `request` sets `rvFlag_`, and a mask covers the button until a video is loaded.
 * `withdraw` starts the cycle again.
 */
#include "menus/title/video_offer.h"

#include <fmt/core.h>

#include "data/system_script.h"
#include "online/ad_controller_script.h"
#include "platform/ads_client.h"
#include "platform/ui/text.h"

namespace quill {
namespace {

using namespace std::chrono_literals;

constexpr auto nextRewardedTime = 10min;

}  // namespace

VideoOffer::VideoOffer(Setup setup, systemScript& store) : setup_(std::move(setup)), sysCash_(store) {}

void VideoOffer::withdraw() {
  rvFlag_ = isRewardedLoad = false;
  setup_.mrObj->setActive(false);
  setup_.mrMask->setActive(true);
}

void VideoOffer::rewardedVideoCheck(DateTime now) {
  if (timeLeft(now) > 0s) return withdraw();
  // With a video already loaded, `step` can offer it without the loading text.
  if (loaded() || isRewardedLoad) return;
  request();
  isRewardedLoad = true;
}

void VideoOffer::step(DateTime now) {
  if (!rvFlag_) rewardTimerCalc(now);
  if (isRewardedLoad) checkLoadingRV();
  if (rvFlag_) mrMaskCalc();
}

void VideoOffer::mrMaskCalc() { setup_.mrMask->setActive(!loaded()); }

// Leaves `rvFlag_` as it is, so a current offer gives way to the countdown only after `withdraw`.
void VideoOffer::startWaiting(DateTime now) { sysCash_->nextTime = now + nextRewardedTime; }

// Whole days do not count, so a calendar that was turned back never locks the offer for long.
std::chrono::seconds VideoOffer::timeLeft(DateTime now) const { return (sysCash_->nextTime - now) % 24h; }

bool VideoOffer::loaded() const { return setup_.adCash->rewardBasedVideoA->isLoaded(); }

void VideoOffer::request() {
  send(setup_.adCash->object(), &AdRecieveMessage::RequestRewardedVideoA);
  // Set before the video has loaded: it keeps `step` from asking again every time.
  rvFlag_ = true;
}

void VideoOffer::rewardTimerCalc(DateTime now) {
  const std::chrono::seconds left = timeLeft(now);
  const bool due = left <= 0s;
  // Whole hours are dropped: 3,903 seconds left gives "5 : 03".
  setup_.rewardTimerTxt->text = due ? "" : fmt::format("{} : {:02}", left % 1h / 1min, left % 1min / 1s);
  setup_.mrObj->setActive(due);
  if (due) request();
}

void VideoOffer::checkLoadingRV() {
  isRewardedLoad = !loaded();
  setup_.rewardTimerTxt->text = isRewardedLoad ? "Now Loading" : "";
  setup_.mrObj->setActive(!isRewardedLoad);
}

}  // namespace quill
