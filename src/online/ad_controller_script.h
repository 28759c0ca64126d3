#pragma once

#include <array>
#include <functional>
#include <vector>

#include "messages/ad_recieve_message.h"
#include "online/ad_event_queue.h"
#include "platform/engine/game_object.h"

namespace quill {

/// Serves both uses of the one rewarded video: it loads, shows, sends the reward to whichever screen is
/// active and loads again. What the ads client raises on its thread is handled here in the next frame.
class adControllerScript : public Component, public AdRecieveMessage {
 public:
  struct Setup {
    Ref<GameObject> titleRoot;
    /// The play screen's canvas.
    Ref<GameObject> uiObj;
  };

  explicit adControllerScript(Setup setup) : setup_(std::move(setup)) {}

  /// The same video, as the title and the play screen ask it `isLoaded`. Set at creation.
  const RewardedVideo* rewardBasedVideoA = nullptr;
  const RewardedVideo* rewardBasedVideoB = nullptr;

  void RequestRewardedVideoA() override { request(AdUse::kCoins); }
  void RequestRewardedVideoB() override { request(AdUse::kExtraTime); }

  /// The title's video button.
  void showAdTest();
  /// The video button of the continue offer.
  void showAdTestB();
  /// Pays the title's reward without a video, for the developer menu.
  void debugRewardedVideo() { reward(AdUse::kCoins); }

  /// Calls `handler` once after each video has closed, paid or not, if `screen` is running then:
  /// `ads.onClosed(title, &titleScript::startMusicCalc)`.
  template <class T, class Owner>
  void onClosed(T& screen, void (Owner::*handler)()) {
    closeListeners_.emplace_back([target = Handle<T>(screen), handler] {
      if (target && target->running()) ((*target).*handler)();
    });
  }

 private:
  void onCreate() override;
  void onUpdate() override;

  RewardedVideo& video() const;
  void request(AdUse use);
  void show();
  void reward(AdUse use);
  void closed(AdUse use);

  Setup setup_;
  AdEventQueue events_;
  /// By use: whether it hears the video's events.
  std::array<bool, 2> registered_{};
  std::vector<std::function<void()>> closeListeners_;
  /// Each registered use reports the close; the listeners hear only the first.
  bool closeAwaited_ = false;
};

}  // namespace quill
