#pragma once

#include <array>
#include <functional>
#include <string>

#include "messages/ranking_data_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

class systemScript;
struct PublicRecord;

inline constexpr int kWorldRankingSize = 30;

/// One place of the world ranking. As it is made, it is an empty place.
struct WR {
  int rank = 0;
  std::string name = "-";
  int highScore = 0;
  int iconNum = 1;
  int level = 1;
  std::string date = "-";
};

/// Fetches the player's own rank and the world ranking and leaves them in its fields. The screen that asked
/// polls a ready flag and clears it; a failure is sent to the title or the result screen, whichever is
/// active.
class rankingDataScript : public Component, public rankingDataRecieveMessage {
 public:
  struct Setup {
    Ref<GameObject> sysObj;
    Ref<GameObject> titleRoot;
    Ref<GameObject> resultRoot;
  };

  explicit rankingDataScript(Setup setup) : setup_(std::move(setup)) {}

  /// One more than the number of players above `currentScore`, so equal scores share a rank.
  int currentRank = 0;
  int currentScore = 0;
  int myIcon = 0;
  std::string myName;
  std::string myDate;
  int myLevel = 0;

  /// What is in: the own row, the world list, both, and the rank of `myRankingCalc`.
  bool myFlag = false;
  bool worldFlag = false;
  bool allFlag = false;
  bool newFlag = false;

  /// What a new record has to beat for a rank-up. 0 until `getMyRank` has succeeded.
  int loginTimeRank = 0;
  int loginTimeScore = 0;

  std::array<WR, kWorldRankingSize> worldRanking;

  /// Fetches `loginTimeScore` and `loginTimeRank`. Reports no failure.
  void getMyRank() override;
  /// Fetches the own row and the world list, then sets `allFlag`.
  void worldRankingCalc() override;
  /// Fetches the rank of `currentScore`, which the sender has set, then sets `newFlag`.
  void myRankingCalc() override;

  /// For the screen that has used the answer of `worldRankingCalc`.
  void clearRankingFlags() { myFlag = worldFlag = allFlag = false; }

 private:
  enum class OnFailure { kStaySilent, kReport };

  void onEnable() override;
  void onUpdate() override;

  /// `then` runs only after a success, and only while this component exists.
  void findOwnRecord(OnFailure onFailure, std::function<void(const PublicRecord&)> then);
  void countRank(int score, OnFailure onFailure, std::function<void(int rank)> then);
  void fetchWorldList();
  void takeOwnRow(const PublicRecord& record);
  void reportFailure() const;

  Setup setup_;
  Handle<systemScript> sysCash_;
};

}  // namespace quill
