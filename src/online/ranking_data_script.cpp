/*
 * Looks up the player's record, the player's rank and the top list through backend callbacks and
 * leaves the results in public fields. A world request runs two chains side by side, one for the
 * own record and then its rank, one for the list. Each chain raises its own flag, and the
 * per-frame update joins the two into allFlag. The callbacks hold a handle to the component and
 * drop their answer once it is gone.
 */
#include "online/ranking_data_script.h"

#include <limits>

#include "data/system_script.h"
#include "messages/result_recieve_message.h"
#include "messages/title_recieve_message.h"
#include "online/player_record.h"

namespace quill {
namespace {

using WorldList = std::array<WR, kWorldRankingSize>;

/// Nothing when one of the records is malformed.
std::optional<WorldList> readWorldList(const std::vector<BackendObject>& found) {
  WorldList list;
  for (std::size_t i = 0; i < std::min(found.size(), list.size()); ++i) {
    const std::optional<PublicRecord> record = readRecord(found[i]);
    if (!record) return std::nullopt;
    // The rank comes from the position, so the third object gets rank 3 even when its score ties
    // with the second. Places beyond the found records keep rank 0.
    list[i] = {static_cast<int>(i) + 1, record->name,  record->highScore,
               record->iconNum,         record->level, record->date};
  }
  return list;
}

}  // namespace

void rankingDataScript::onEnable() {
  clearRankingFlags();
  newFlag = false;
  sysCash_ = setup_.sysObj->get<systemScript>();
}

void rankingDataScript::onUpdate() {
  if (myFlag && worldFlag) allFlag = true;
}

void rankingDataScript::getMyRank() {
  findOwnRecord(OnFailure::kStaySilent, [this](const PublicRecord& record) {
    loginTimeScore = record.highScore;
    countRank(loginTimeScore, OnFailure::kStaySilent, [this](int rank) { loginTimeRank = rank; });
  });
}

void rankingDataScript::worldRankingCalc() {
  findOwnRecord(OnFailure::kReport, [this](const PublicRecord& record) {
    currentScore = record.highScore;
    takeOwnRow(record);
    countRank(currentScore, OnFailure::kReport, [this](int rank) {
      currentRank = rank;
      // With an icon of 0 or less the title shows its error and myFlag is not raised, although the
      // rank has been stored.
      if (myIcon <= 0) return send(setup_.titleRoot, &TitleRecieveMessage::drawErrorInfoCalc);
      myFlag = true;
    });
  });
  // Starts without waiting for the own record, so the two answers may come in either order.
  fetchWorldList();
}

void rankingDataScript::myRankingCalc() {
  findOwnRecord(OnFailure::kReport, [this](const PublicRecord& record) {
    takeOwnRow(record);
    // takeOwnRow leaves currentScore alone, so this ranks the score set beforehand and not the one
    // in the stored record.
    countRank(currentScore, OnFailure::kReport, [this](int rank) {
      currentRank = rank;
      newFlag = true;
    });
  });
}

void rankingDataScript::findOwnRecord(OnFailure onFailure, std::function<void(const PublicRecord&)> then) {
  findPlayerRecord(*sysCash_, [self = Handle(*this), onFailure, then = std::move(then)](const auto& record) {
    if (!self) return;
    if (record) return then(*record);
    if (onFailure == OnFailure::kReport) self->reportFailure();
  });
}

void rankingDataScript::countRank(int score, OnFailure onFailure, std::function<void(int rank)> then) {
  platform().backend.countAbove(
      kRecordClass, kHighScoreField, score,
      [self = Handle(*this), onFailure, then = std::move(then)](const BackendError& error, int better) {
        if (!self) return;
        // Four better scores give rank 5. The limit check keeps the + 1 from overflowing; a count
        // at the limit is handled as a failure.
        if (!error && better < std::numeric_limits<int>::max()) return then(better + 1);
        if (onFailure == OnFailure::kReport) self->reportFailure();
      });
}

void rankingDataScript::fetchWorldList() {
  platform().backend.findHighest(
      kRecordClass, kHighScoreField, kWorldRankingSize,
      [self = Handle(*this)](const BackendError& error, const std::vector<BackendObject>& found) {
        if (!self) return;
        const std::optional<WorldList> list = error ? std::nullopt : readWorldList(found);
        if (!list) return self->reportFailure();
        self->worldRanking = *list;
        // By now an empty answer has replaced the old list with empty places. A failed or
        // malformed one returns earlier and keeps the old list.
        if (found.empty()) return send(self->setup_.titleRoot, &TitleRecieveMessage::drawErrorInfoCalc);
        self->worldFlag = true;
      });
}

void rankingDataScript::takeOwnRow(const PublicRecord& record) {
  myDate = record.date;
  // Icon and name come from the local system script, while date and level come from the stored
  // record.
  myIcon = sysCash_->iconNum;
  myName = sysCash_->PlayerName;
  myLevel = record.level;
}

void rankingDataScript::reportFailure() const {
  if (setup_.titleRoot->active()) {
    send(setup_.titleRoot, &TitleRecieveMessage::drawErrorInfoCalc);
  } else {
    send(setup_.resultRoot, &ResultRecieveMessage::drawWarningCalc);
  }
}

}  // namespace quill
