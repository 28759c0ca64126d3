/*
 * Checks how events of the rewarded video pass from the thread that raises them to the one that
 * takes them from the queue. Each handler made by the queue tags events with its use, so one event
 * gives one entry per use, in the order the handlers were added. One test lets both threads run
 * freely; the other holds events back until it asks for them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/ads/built_in_ads.h"
#include "online/ad_event_queue.h"

namespace quill::test {
namespace {

using Event = RewardedVideo::Event;
using Entries = std::vector<AdEventQueue::Entry>;

// Waits without a time limit, so a lost event hangs the test. A surplus one makes the result too
// long, here or in the next round.
Entries takeAtLeast(std::size_t count, AdEventQueue& queue) {
  Entries taken;
  while (taken.size() < count) {
    for (const auto& entry : queue.takeAll()) taken.push_back(entry);
    std::this_thread::yield();
  }
  return taken;
}

TEST(AdHandOver, EveryEventArrivesOnceAndInOrderWhileBothThreadsRunFree) {
  BuiltInAds ads;
  AdEventQueue queue;
  RewardedVideo& video = ads.rewardedVideo();
  ads.initialize("app");
  video.addHandler(queue.handlerFor(AdUse::kCoins));
  video.addHandler(
      [main = std::this_thread::get_id()](Event) { EXPECT_NE(std::this_thread::get_id(), main); });
  video.addHandler(queue.handlerFor(AdUse::kExtraTime));

  for (int round = 0; round < 300; ++round) {
    // Rounds go in threes: no video, a video watched to its end, and one closed early. The watched
    // one raises two events for two uses, so four entries are expected.
    const bool available = round % 3 != 0;
    const bool watched = round % 3 == 1;
    std::vector<Event> events = {Event::kFailedToLoad};
    ads.setVideoAvailable(available);
    video.load("unit");
    if (available) {
      while (!video.isLoaded()) std::this_thread::yield();
      video.show();
      ads.playback().close(watched);
      ads.playback().close(true);  // There is nothing left to close, or to pay for.
      events = watched ? std::vector{Event::kRewarded, Event::kClosed} : std::vector{Event::kClosed};
    }

    Entries expected;
    for (const Event event : events) {
      expected.push_back({event, AdUse::kCoins});
      expected.push_back({event, AdUse::kExtraTime});
    }
    ASSERT_EQ(takeAtLeast(expected.size(), queue), expected) << "round " << round;
  }
}

TEST(AdHandOver, AnEventMayArriveAfterItsQueueIsGone) {
  BuiltInAds ads(BuiltInAds::Pace::kStepped);
  int failures = 0;
  // The queue is a temporary and is gone at the end of this statement, while its handler stays
  // registered and is still called by `catchUp`.
  ads.rewardedVideo().addHandler(AdEventQueue().handlerFor(AdUse::kCoins));
  ads.rewardedVideo().addHandler([&](Event event) { failures += event == Event::kFailedToLoad ? 1 : 0; });

  ads.rewardedVideo().load("unit");  // Fails, because the client is not initialised.
  EXPECT_EQ(failures, 0);
  ads.catchUp();
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace quill::test
