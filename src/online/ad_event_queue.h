#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/ads_client.h"

namespace quill {

/// What a rewarded video is watched for: A is the title's coins, B the extra time at the end of a game.
enum class AdUse { kCoins, kExtraTime };

/// Carries the ads client's events from its thread to the main thread.
class AdEventQueue {
 public:
  struct Entry {
    RewardedVideo::Event event;
    AdUse use;

    bool operator==(const Entry&) const = default;
  };

  /// A handler, for any thread, that queues each event under `use`. It may outlive the queue.
  RewardedVideo::Handler handlerFor(AdUse use) const {
    return [shared = shared_, use](RewardedVideo::Event event) {
      const std::lock_guard lock(shared->mutex);
      shared->entries.push_back({event, use});
    };
  }

  /// Everything that has been queued, in order of arrival.
  std::vector<Entry> takeAll() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->entries, {});
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<Entry> entries;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace quill
