/*
 * Runs one request at a time against the shared ranking data. `await` opens a wait, `step` polls
 * the flag that the answer raises, and `endWait` lowers the flags and hides the loading mark. A
 * list or a rank-up then holds the state at showing until `dismiss`, and a new score waits
 * meanwhile.
 */
#include "menus/result/rank_watch.h"

#include "messages/score_recieve_message.h"
#include "online/ranking_data_script.h"

namespace quill {
namespace {

constexpr float kPatienceSeconds = 5;

}  // namespace

RankWatch::RankWatch(const Setup& setup) : setup_(setup), data_(setup.rankingObj->get<rankingDataScript>()) {}

void RankWatch::drawFirstFrame() const {
  send(setup_.rankObj, &ScoreRecieveMessage::ScoreCalc, float(data_.loginTimeRank));
}

void RankWatch::startRankingCalc() {
  if (state_ != State::kIdle) return;
  await(State::kAwaitingList);
  send(setup_.rankingObj, &rankingDataRecieveMessage::worldRankingCalc);
}

RankWatch::Outcome RankWatch::step() {
  // A score that arrives during another wait or display stays in `unrankedScore_` until the state
  // is idle; a newer one replaces it.
  if (state_ == State::kIdle && unrankedScore_) {
    await(State::kAwaitingRank);
    data_.currentScore = *unrankedScore_;
    unrankedScore_.reset();
    send(setup_.rankingObj, &rankingDataRecieveMessage::myRankingCalc);
  }
  if (state_ == State::kIdle || state_ == State::kShowing) return Outcome::kNothing;

  // The flags are looked at before the timer, so an answer in the last frame of the wait still
  // counts.
  if (state_ == State::kAwaitingList && data_.allFlag) return endWait(State::kShowing, Outcome::kListArrived);
  if (state_ == State::kAwaitingRank && data_.newFlag) return isMyRankDataCalc();
  rankTimer_ += kFrameTime;
  return rankTimer_ > kPatienceSeconds ? endWait(State::kIdle, Outcome::kTimedOut) : Outcome::kNothing;
}

void RankWatch::await(State answer) {
  // An answer that came after its wait had given up must not pass for this one.
  data_.clearRankingFlags();
  data_.newFlag = false;
  setup_.loadingObj->setActive(true);
  rankTimer_ = 0;
  state_ = answer;
}

RankWatch::Outcome RankWatch::endWait(State next, Outcome outcome) {
  data_.clearRankingFlags();
  data_.newFlag = false;
  setup_.loadingObj->setActive(false);
  state_ = next;
  return outcome;
}

RankWatch::Outcome RankWatch::isMyRankDataCalc() {
  // A smaller number is the better rank: 120 to 95 goes on to the display, while 120 to 120 or 130
  // ends here.
  if (data_.currentRank >= data_.loginTimeRank) return endWait(State::kIdle, Outcome::kRankKept);

  // The old rank has to be written out before `loginTimeRank` is overwritten below.
  setup_.oldRankText->text = std::to_string(data_.loginTimeRank);
  setup_.newRankText->text = std::to_string(data_.currentRank);
  data_.loginTimeRank = data_.currentRank;
  data_.loginTimeScore = data_.currentScore;
  send(setup_.rankObj, &ScoreRecieveMessage::ScoreCalc, float(data_.currentRank));
  return endWait(State::kShowing, Outcome::kRankedUp);
}

void RankWatch::dismiss() {
  if (state_ == State::kShowing) state_ = State::kIdle;
}

void RankWatch::close() {
  setup_.loadingObj->setActive(false);
  // `step` empties `unrankedScore_` when it sends the request, so the state is checked too, for a
  // rank asked for but not yet answered.
  if (unrankedScore_ || state_ == State::kAwaitingRank) {
    send(setup_.rankingObj, &rankingDataRecieveMessage::getMyRank);
  }
}

}  // namespace quill
