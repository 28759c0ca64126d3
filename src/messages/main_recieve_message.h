#pragma once

#include "platform/math.h"

namespace quill {

class GameObject;

/// What the play field (tag "Main") can be told.
class MainRecieveMessage {
 public:
  /// Brings back every gem of the respawn pool now.
  virtual void CreateTumPool() = 0;
  /// Shows the merge effect of `gem` and puts it into the respawn pool.
  virtual void PoolObjectCalc(GameObject& gem) = 0;
  /// The clock has reached zero.
  virtual void endCalc() = 0;
  /// Adds to the score.
  virtual void MainScoreCalc(float points) = 0;
  /// Adds to the clock.
  virtual void TimePlusCalc(float seconds) = 0;
  /// Sets what the zone timer starts from.
  virtual void zoneTimeUpdateCalc(float seconds) = 0;
  /// Writes the score to the store's `lastScoreCash`.
  virtual void lastScoreCalc() = 0;
  /// Adds to the player's experience of this game.
  virtual void expCalcSend(int exp) = 0;
  /// Destroys the gems and records the mission's progress.
  virtual void destroyAllGems() = 0;
  /// Starts or renews zone mode.
  virtual void startFever() = 0;
  /// Both chains forget a gem that leaves the field.
  virtual void removeList(GameObject& gem) = 0;
  /// A raw stone has broken there and yields a held item.
  virtual void getStoneCalc(Vec2 position) = 0;
  /// The start signal: play begins.
  virtual void startCalc() = 0;
  /// Plays the touch sound.
  virtual void PlaySound1() = 0;
  /// Plays the sound of a tapped raw stone.
  virtual void PlaySound3() = 0;
  /// Starts the diamond boost.
  virtual void diamondUpCalc(float seconds) = 0;
  /// Starts the raw-stone boost.
  virtual void gemStoneUpCalc(float seconds) = 0;
  /// Puts every gem back to drawing order 0.
  virtual void SortOffCalc() = 0;
  /// Resumes play for the extra time.
  virtual void movieRewardReStartCalc() = 0;

 protected:
  ~MainRecieveMessage() = default;
};

}  // namespace quill
