#pragma once

#include "platform/date_time.h"
#include "platform/engine/game_object.h"

namespace quill {

class adControllerScript;
class systemScript;
class Text;

/// The title's video button. It counts down to the store's `nextTime`, then asks for a video and offers it
/// once it has loaded.
class VideoOffer {
 public:
  struct Setup {
    Ref<adControllerScript> adCash;
    /// The button, and what covers it while there is no video to show.
    Ref<GameObject> mrObj;
    Ref<GameObject> mrMask;
    Ref<Text> rewardTimerTxt;
  };

  VideoOffer(Setup setup, systemScript& store);

  /// The wait is over.
  bool rvFlag() const { return rvFlag_; }

  /// Offers nothing until the next step finds the wait over.
  void withdraw();
  /// Once for each visit: says "Now Loading" if a video is due but not there yet.
  void rewardedVideoCheck(DateTime now);
  void step(DateTime now);
  /// A video has paid: the next is due in ten minutes. The caller saves that with the coins.
  void startWaiting(DateTime now);

 private:
  std::chrono::seconds timeLeft(DateTime now) const;
  bool loaded() const;
  void request();

  void rewardTimerCalc(DateTime now);
  void checkLoadingRV();
  void mrMaskCalc();

  Setup setup_;
  Ref<systemScript> sysCash_;
  bool rvFlag_ = false;
  /// "Now Loading" stands in for the button.
  bool isRewardedLoad = false;
};

}  // namespace quill
