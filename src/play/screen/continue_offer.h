#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

/// What the player sees at time-up: the END button and, once a game, a video that buys extra time.
class ContinueOffer {
 public:
  static constexpr float kExtraSeconds = 8;

  struct Setup {
    Ref<GameObject> endButton;
    /// The video button, and what covers it while no video is loaded.
    Ref<GameObject> rewardedButton;
    Ref<GameObject> rewardedMask;
    Ref<GameObject> extraStartButton;
    Ref<GameObject> extraText;
    /// The offer's line (encho: extension), and the labels of the video and END buttons.
    Ref<Text> enchoText;
    Ref<Text> extraTimeText;
    Ref<Text> endText;
    /// The ad controller's object.
    Ref<GameObject> adObj;
  };

  explicit ContinueOffer(Setup setup) : setup_(std::move(setup)) {}

  /// The offer is on screen. The clip that brings it sets this.
  bool drawContineu = false;

  /// Makes the offer ready for a new game.
  void reset(int language);
  /// Masks the video button while the offer is on screen and no video is loaded.
  void updateMask() const;
  /// Swaps the offer for the button that starts the extra time.
  void showExtraStart(int language);

 private:
  Setup setup_;
};

}  // namespace quill
