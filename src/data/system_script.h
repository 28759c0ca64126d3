#pragma once

#include "data/game_outcome.h"
#include "data/saved_game.h"
#include "messages/sys_recieve_message.h"
#include "platform/engine/component.h"
#include "platform/save_store.h"

namespace quill {

/// Codes for `SaveCalc`, besides the gem ids. The account is the name, the password and the icon.
inline constexpr int kSavePlayer = 998;
inline constexpr int kSaveAccount = 999;

/// The data store: the saved game, and the values that one screen hands to the next. Everybody reads and
/// writes its fields directly; it checks none and tells nobody. A change reaches the save file only when
/// somebody sends its save code.
///
/// All the saves of one frame are written together at its end: one wait for the disk, and all or nothing.
/// Between frames a save is written at once, and throws if that fails. Save through `send`, which logs that
/// and lets the game go on.
class systemScript final : public Component, public SavedGame, public SysRecieveMessage {
 public:
  /// The continue video has been used in this game.
  bool movieRewardFlag = false;
  /// The items chosen for the next game: five more gems, one colour fewer, a score bonus.
  bool item1Flag = false;
  bool item2Flag = false;
  bool item3Flag = false;
  /// Today's day number.
  int day = 0;

  /// The score of the last game, and the coins and player experience earned in it.
  float lastScoreCash = 0;
  float getCoins = 0;
  float getExp = 0;
  float highScoreCash = 0;
  float levelBonus = 0;
  /// The last game, as `settleGame` credited it.
  GameOutcome lastGame;

  void newRecordCalc() override;
  void levelBonusCalc() override;
  void nextLevelCalc() override;
  void SaveCalc(int code) override;
  void loadSystemData() override;
  void systemResetCalc() override;
  void nextExpCalc(int gemId) override;
  void baseScoreUpCalc(int /*gemId*/) override {}

  /// Credits the game that has just ended, from `lastScoreCash`, `getExp`, `getCoins`, `item3Flag`, the
  /// mission's progress and the line-up's earned experience, and saves the player and the line-up in one
  /// write: from here on, quitting loses nothing of it. `lastGame` keeps what the screens need to count it
  /// up.
  void settleGame();
  /// A coin of that game that lands after it was credited: it goes to the balance and to a coin mission,
  /// which it may clear, and is saved, by itself.
  void creditLateCoin();

  /// For the developer menu: gives the player every gem. Unsaved changes are lost.
  void allGemsOpen();

 private:
  /// Loads the saved game, or starts a new one.
  void onCreate() override;

  SavedGame& savedGame() { return *this; }
  void settleMission();
  /// Loads all or nothing.
  bool tryLoad();
  void save(SaveValues values);
  void writeIfDue();

  /// What this frame has saved, and what failed writes have left over. That goes with the next write, so that
  /// the file never holds a payment without the gem it bought.
  SaveValues unwritten_;
  bool writeDue_ = false;
};

}  // namespace quill
