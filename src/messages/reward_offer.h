#pragma once

namespace quill {

/// How the ad controller asks the title whether its video may be shown.
class RewardOffer {
 public:
  /// The title's `rvFlag`: the wait since the last paid video is over.
  virtual bool rewardOffered() const = 0;

 protected:
  ~RewardOffer() = default;
};

}  // namespace quill
