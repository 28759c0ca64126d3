#pragma once

#include <memory>

#include "data/language.h"
#include "menus/result/coin_phase.h"
#include "menus/result/level_phase.h"
#include "menus/result/rank_watch.h"
#include "menus/result/score_phase.h"
#include "messages/result_recieve_message.h"

namespace quill {

/// The result screen. It runs its phases in order, each started by the end of the one before: the score, the
/// player's level, the mission panel's check, the coins. They count up what the store credited when the game
/// ended (`systemScript::lastGame`). When the coins have been counted it updates the backend record and
/// offers the exits; there is no way out before that.
class resultScript : public Component, public ResultRecieveMessage {
 public:
  /// Something that is laid over the screen to say or ask one thing.
  struct Message {
    Ref<GameObject> root;
    Ref<Text> text;
  };

  struct Setup {
    Ref<GameObject> sysObj;
    Ref<GameObject> missionObj;
    ScorePhase::Setup score;
    LevelPhase::Setup level;
    CoinPhase::Setup coins;
    RankWatch::Setup rank;

    /// The buttons that are shown once the coins are counted.
    std::vector<Ref<GameObject>> exitButtons;
    Message errorInfo;
    Message gemBoxConfirm;
    Message notEnoughCoins;
    Template clickSE;
    Template rankUpSE;

    /// The roots of the title, the play, the customize screen, the gem box and the login.
    Ref<GameObject> titleObj;
    Ref<GameObject> mainObj;
    Ref<GameObject> customObj;
    Ref<GameObject> gemBoxRoot;
    Ref<GameObject> loginObj;
  };

  explicit resultScript(Setup setup) : setup_(std::move(setup)) {}

  void getCoinsReCalc() override { visit_->coins.getCoinsReCalc(); }
  void startCoinPhase() override { visit_->coins.start(); }
  void drawWarningCalc() override;

  /// The exits. The first one taken holds.
  void backToTitleCalc();
  void retryCalc();
  void customCalc();
  void jewelryBoxCalc();
  void returnTitleButtonCalc();
  /// The ends of the exits' clips.
  void endCalc();
  void returnCalc() { endCalc(); }

  /// The gem-box button: the box charges on entry, so the player is asked first.
  void askJewelryBoxCalc();
  /// Closes whichever `Message` is up.
  void closeErrorInfoCalc();

  void startRankingCalc();
  void closeRankingCalc();
  /// The rank-up display: its fanfare, and the tap that ends it.
  void rankUpSECalc();
  void endNewRank();

 private:
  /// All that is known of one showing of the screen. None of it reaches the next.
  struct Visit {
    Visit(const Setup& setup, systemScript& store)
        : score(setup.score, store), level(setup.level, store), coins(setup.coins, store), rank(setup.rank) {}

    ScorePhase score;
    LevelPhase level;
    CoinPhase coins;
    RankWatch rank;
    /// The first frame's numbers have been drawn.
    bool numFlag = false;
    /// Where the exit that is under way leads.
    Handle<GameObject> destination;
    Handle<GameObject> rankUpSound;
  };

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  void drawFirstFrame();
  void finishCoinPhase();
  void updateBackendRecord();
  void watchRanking();
  /// False when no exit can be taken now.
  bool leave(GameObject& destination, std::string_view trigger);
  bool refuseGemBox();

  void show(const Message& message, const Localized& text) const;
  void hideMessages() const;
  void showExits(bool shown) const;
  void save() const;
  void click() const;
  void fire(std::string_view trigger) const;

  Setup setup_;
  Handle<systemScript> sysCash_;
  /// Empty while the screen is off. The backend's answers hold it weakly, to learn that they are late.
  std::shared_ptr<Visit> visit_;
};

}  // namespace quill
