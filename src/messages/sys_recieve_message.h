#pragma once

namespace quill {

/// What the data store, on the object "system", can be asked to do.
class SysRecieveMessage {
 public:
  /// Lowers `highScoreCash` to `lastScoreCash`.
  virtual void newRecordCalc() = 0;
  /// Sets `levelBonus` from the player level and `lastScoreCash`.
  virtual void levelBonusCalc() = 0;
  /// Sets the player's `nextExp` from the player level.
  virtual void nextLevelCalc() = 0;
  /// Writes one group of keys: a gem id, `kSavePlayer` or `kSaveAccount`. Any other code writes nothing.
  virtual void SaveCalc(int code) = 0;
  /// Replaces every saved field with what the save file holds.
  virtual void loadSystemData() = 0;
  /// Starts the game over: writes the initial data and loads it.
  virtual void systemResetCalc() = 0;
  /// Raises the gem's experience threshold after a level-up and saves the gem.
  virtual void nextExpCalc(int gemId) = 0;
  /// Follows each level-up after a game. The base score has risen by then, so nothing is left to do.
  virtual void baseScoreUpCalc(int gemId) = 0;

 protected:
  ~SysRecieveMessage() = default;
};

}  // namespace quill
