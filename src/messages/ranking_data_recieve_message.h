#pragma once

namespace quill {

/// What the ranking data can be asked to fetch.
class rankingDataRecieveMessage {
 public:
  /// The player's record and rank, after a login.
  virtual void getMyRank() = 0;
  /// The world list; `allFlag` says when it has arrived.
  virtual void worldRankingCalc() = 0;
  /// The player's rank after a new high score; `newFlag` says when it has arrived.
  virtual void myRankingCalc() = 0;

 protected:
  ~rankingDataRecieveMessage() = default;
};

}  // namespace quill
