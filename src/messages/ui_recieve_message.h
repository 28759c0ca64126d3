#pragma once

namespace quill {

/// What the play screen (tag "canvas") can be told.
class UIRecieveMessage {
 public:
  /// The item that has arrived becomes the held item.
  virtual void drawStone(int gemId) = 0;
  /// Shows the arrival effect in the item slot.
  virtual void itemSetEffCalc() = 0;
  /// One slot of the level-up panel has finished.
  virtual void levelResultEnd() = 0;
  /// Starts the gauge of the diamond boost.
  virtual void diamondUpCalc(float seconds) = 0;
  /// Starts the gauge of the raw-stone boost.
  virtual void gemStoneUpCalc(float seconds) = 0;
  /// Turns an unused held item into points.
  virtual void endItemCalc() = 0;
  /// Grants the extra time.
  virtual void movieRewardCalc() = 0;
  /// Ends the game and opens the level-up panel.
  virtual void endCalcButton() = 0;
  /// Swaps the continue offer for the button that starts the extra time.
  virtual void extraStartButtonDraw() = 0;
  /// Masks the video button while no video is loaded.
  virtual void stopRewardedVideo() = 0;
  /// The continue video has paid its reward.
  virtual void extraDraw() = 0;
  /// The continue video is about to show: pauses the music.
  virtual void stopAllMusic() = 0;

 protected:
  ~UIRecieveMessage() = default;
};

}  // namespace quill
