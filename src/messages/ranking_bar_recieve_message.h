#pragma once

#include <string>

namespace quill {

/// What a row of the ranking panel can be told.
class rankingBarRecieveMessage {
 public:
  /// Shows one player's entry.
  virtual void drawRankingBarCalc(int icon, int rank, int level, const std::string& name, int score,
                                  const std::string& date) = 0;

 protected:
  ~rankingBarRecieveMessage() = default;
};

}  // namespace quill
