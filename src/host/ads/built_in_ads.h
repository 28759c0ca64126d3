#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads_client.h"

namespace quill {

/// An ads client without a network: its one video is a clip of the game's own, played by the scene. Like any
/// ads client it loads, and raises its events, on a thread of its own.
class BuiltInAds final : public AdsClient, private RewardedVideo, private VideoPlayback {
 public:
  enum class Pace {
    kFree,
    /// The thread works only inside `catchUp`, so a run can be repeated frame for frame.
    kStepped,
  };

  explicit BuiltInAds(Pace pace = Pace::kFree);
  ~BuiltInAds() override;

  void initialize(const std::string& appIdentifier) override;
  RewardedVideo& rewardedVideo() override { return *this; }
  VideoPlayback& playback() override { return *this; }

  /// Waits until the thread has finished every load and raised every event that is due.
  void catchUp();
  /// While there is none, loads fail.
  void setVideoAvailable(bool available);

 private:
  enum class State { kNotLoaded, kLoading, kLoaded, kShowing };

  void load(const std::string& adUnit) override;
  bool isLoaded() const override;
  void show() override;
  void addHandler(Handler handler) override;
  bool showing() const override;
  void close(bool watchedToEnd) override;

  /// The caller holds the lock.
  void post(std::function<void()> job);
  void work();
  void finishLoad(bool found);
  void raise(Event event);

  const Pace pace_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  /// A job stays at the front until it is done.
  std::deque<std::function<void()>> jobs_;
  std::vector<Handler> handlers_;
  State state_ = State::kNotLoaded;
  bool initialized_ = false;
  bool available_ = true;
  bool catchingUp_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quill
