#pragma once

namespace quill {

/// What the title can be told.
class TitleRecieveMessage {
 public:
  /// Toggles pre-game item 1: five more gems.
  virtual void item1Calc() = 0;
  /// Toggles pre-game item 2: one colour fewer.
  virtual void item2Calc() = 0;
  /// Toggles pre-game item 3: a score bonus.
  virtual void item3Calc() = 0;
  /// Switches notifications on.
  virtual void pushOnCalc() = 0;
  /// Switches notifications off.
  virtual void pushOffCalc() = 0;
  /// The title's video has paid its reward.
  virtual void rewardedVideoCalc() = 0;
  /// A video is about to show: pauses the music.
  virtual void stopMusicCalc() = 0;
  /// Resumes the music after a video.
  virtual void startMusicCalc() = 0;
  /// The how-to has closed for the first time: pays the welcome bonus.
  virtual void firstBonusCalc() = 0;
  /// Shows the connection error.
  virtual void drawErrorInfoCalc() = 0;

 protected:
  ~TitleRecieveMessage() = default;
};

}  // namespace quill
