#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

class rankingDataScript;

/// The result screen's dealings with the ranking data: the world list that the player asks for, and the rank
/// of a new record. They share the ranking data's fields and the loading mark, so they take turns.
class RankWatch {
 public:
  struct Setup {
    /// Carries the ranking data.
    Ref<GameObject> rankingObj;
    /// The number display of the player's rank.
    Ref<GameObject> rankObj;
    Ref<GameObject> loadingObj;
    Ref<Text> oldRankText;
    Ref<Text> newRankText;
  };

  /// How a wait has ended in this frame.
  enum class Outcome { kNothing, kListArrived, kRankedUp, kRankKept, kTimedOut };

  explicit RankWatch(const Setup& setup);

  void drawFirstFrame() const;
  /// Asks for the world list, unless something else is under way.
  void startRankingCalc();
  /// `score` has gone to the backend: its rank is fetched as soon as nothing else is under way.
  void newRankingCalc(int score) { unrankedScore_ = score; }
  Outcome step();
  /// The world list or the rank-up has been put away.
  void dismiss();
  /// The screen closes. A rank that is still owed is fetched quietly, for the next visit to show.
  void close();

 private:
  enum class State { kIdle, kAwaitingList, kAwaitingRank, kShowing };

  void await(State answer);
  Outcome endWait(State next, Outcome outcome);
  Outcome isMyRankDataCalc();

  const Setup& setup_;
  rankingDataScript& data_;
  State state_ = State::kIdle;
  float rankTimer_ = 0;
  std::optional<int> unrankedScore_;
};

}  // namespace quill
