#pragma once

namespace quill {

/// What the ad controller can be asked to load.
class AdRecieveMessage {
 public:
  /// The title's video, which pays coins.
  virtual void RequestRewardedVideoA() = 0;
  /// The continue video, which pays extra time.
  virtual void RequestRewardedVideoB() = 0;

 protected:
  ~AdRecieveMessage() = default;
};

}  // namespace quill
