#pragma once

#include "numbers/score_script.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace quill {

/// Shows a reward pouring into the balance: for 150 frames the balance climbs while a pop-up counts the
/// reward down. It is only a show; the coins are credited and saved before it begins.
class RewardCount {
 public:
  struct Setup {
    /// The pop-up and its text.
    Ref<GameObject> addCoins;
    Ref<Text> addText;
    Ref<AudioSource> coinGetSE;
  };

  RewardCount(Setup setup, scoreScript& balance) : setup_(std::move(setup)), coinObj_(balance) {}

  /// Counts the last `reward` coins up to `balance`.
  void start(int reward, int balance);
  /// Ends a count where it stands, and leaves the balance display to the caller.
  void stop();
  void step();

 private:
  void addedCoinsCalc();
  void addCoinsCalc();

  Setup setup_;
  Ref<scoreScript> coinObj_;
  /// A count is running.
  bool coinFlag = false;
  /// The frames it has run (kaisu: count).
  int kaisu = 0;
  int addCoinNum = 0;
  int currentCoins = 0;
  int targetCoins = 0;
};

}  // namespace quill
