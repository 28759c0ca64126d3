/*
 * Records the messages that online services send to the title, play and result screens. Each spy
 * implements the interface of one screen and passes the calls of interest to the shared base,
 * which keeps them in order of arrival. A test triggers an action and then compares take() with
 * the calls it expects.
 */
#pragma once

// Stand-ins for the screens that the online services send to. They note what they are told.

#include <string>
#include <utility>
#include <vector>

#include "messages/result_recieve_message.h"
#include "messages/reward_offer.h"
#include "messages/title_recieve_message.h"
#include "messages/ui_recieve_message.h"
#include "platform/engine/component.h"

namespace quill::test {

using Heard = std::vector<std::string>;

class Spy : public Component {
 public:
  // Hands over the list and leaves an empty one, so the next check sees just what arrived since.
  Heard take() { return std::exchange(heard_, {}); }
  void videoClosed() { note("videoClosed"); }

 protected:
  void note(const char* message) { heard_.emplace_back(message); }

 private:
  Heard heard_;
};

class TitleSpy : public Spy, public TitleRecieveMessage, public RewardOffer {
 public:
  // A test clears this to withdraw the reward offer.
  bool rvFlag = true;

  bool rewardOffered() const override { return rvFlag; }
  void rewardedVideoCalc() override { note("rewardedVideoCalc"); }
  void stopMusicCalc() override { note("stopMusicCalc"); }
  void drawErrorInfoCalc() override { note("drawErrorInfoCalc"); }

  // These leave no trace, so an empty Heard does not prove that they were not called.
  void item1Calc() override {}
  void item2Calc() override {}
  void item3Calc() override {}
  void pushOnCalc() override {}
  void pushOffCalc() override {}
  void startMusicCalc() override {}
  void firstBonusCalc() override {}
};

class PlaySpy : public Spy, public UIRecieveMessage {
 public:
  void extraDraw() override { note("extraDraw"); }
  void stopAllMusic() override { note("stopAllMusic"); }

  // As in TitleSpy, these calls go unrecorded.
  void drawStone(int /*gemId*/) override {}
  void itemSetEffCalc() override {}
  void levelResultEnd() override {}
  void diamondUpCalc(float /*seconds*/) override {}
  void gemStoneUpCalc(float /*seconds*/) override {}
  void endItemCalc() override {}
  void movieRewardCalc() override {}
  void endCalcButton() override {}
  void extraStartButtonDraw() override {}
  void stopRewardedVideo() override {}
};

class ResultSpy : public Spy, public ResultRecieveMessage {
 public:
  void drawWarningCalc() override { note("drawWarningCalc"); }

  void getCoinsReCalc() override {}
  void startCoinPhase() override {}
};

}  // namespace quill::test
