#pragma once

#include "data/language.h"
#include "menus/texts/title_texts.h"
#include "menus/title/pre_game_items.h"
#include "menus/title/reward_count.h"
#include "menus/title/video_offer.h"
#include "messages/reward_offer.h"
#include "messages/title_recieve_message.h"

namespace quill {

class missionScript;
class rankingDataScript;

/// The screen between games. Shortly after each activation it shows the balance, brings the daily missions up
/// to date and saves. It sells the pre-game items, pays the video reward and the welcome bonus, and leads to
/// every other screen. It has no tap lock: its exit and reward clips block taps.
class titleScript : public Component, public TitleRecieveMessage, public RewardOffer {
 public:
  struct Exits {
    /// The roots of the play screen, the customize screen, the gem box and the ranking.
    Ref<GameObject> main;
    Ref<GameObject> custom;
    Ref<GameObject> gemBoxRoot;
    Ref<GameObject> rankingRoot;
  };

  /// A panel that says one thing and has a button that closes it.
  struct Notice {
    Ref<GameObject> root;
    Ref<Text> text;
    Ref<Text> closeText;
  };

  struct Setup {
    Ref<systemScript> sysCash;
    Ref<rankingDataScript> rankCash;
    Ref<Animator> AnmCash;
    Ref<scoreScript> coinObj;
    /// The daily-mission panel.
    Ref<missionScript> daylyRoot;
    Exits exits;

    PreGameItems::Setup items;
    VideoOffer::Setup video;
    RewardCount::Setup count;
    TitleTexts texts;

    Ref<GameObject> startButton;
    /// The how-to pages, and the marker that lures a new player into them.
    Ref<GameObject> tutorialRoot;
    Ref<GameObject> bonusObj;
    /// On the banner of the reward clips.
    Ref<Text> addCoinsText;
    /// The notification switch.
    Ref<GameObject> pushOnButton;
    Ref<GameObject> pushOffButton;

    Ref<GameObject> loadingObj;
    Notice errorInfo;
    Notice emptyCoinQ;
    /// The gem box's confirm panel and its question.
    Ref<GameObject> gemBoxQ;
    Ref<Text> gemText;

    Ref<AudioSource> titleMusic;
    /// The ambient loop.
    Ref<AudioSource> kankyo3;
    Template clickSE;
    Template startSE;
    Template coinGetScreenSE;
    Template startEff;
  };

  explicit titleScript(Setup setup);

  void item1Calc() override { toggleItem(0); }
  void item2Calc() override { toggleItem(1); }
  void item3Calc() override { toggleItem(2); }
  void pushOnCalc() override;
  void pushOffCalc() override;
  void rewardedVideoCalc() override;
  void stopMusicCalc() override;
  void startMusicCalc() override;
  void firstBonusCalc() override;
  void drawErrorInfoCalc() override;
  bool rewardOffered() const override { return video_.rvFlag(); }

  /// Buttons.
  void startButtonCalc();
  void customButtonCalc();
  void startRankingCalc();
  void closeErrorInfoCalc();
  void gemBoxCalc();
  void gemBoxEnableCalc();
  void gemBoxCancelCalc();
  void closeEmptyCoinCalc();
  void drawTutorialCalc();
  void configButtonCalc();
  void configOffButtonCalc();
  void languageButtonCalc(int language);
  /// Throws the player's progress away, and sets the title up for a new player.
  void resetCalc();

  /// The ends of the exit clips.
  void startMainCalc();
  void moveRankingModeCalc();
  void startGemBoxCalc();

  /// Events of the reward clips. The first credits the video's coins.
  void get150QcCalc();
  void rewardSECalc();
  void rewardedEndCalc();

 private:
  enum class Destination { kNone, kPlay, kCustomize };
  enum class Reward { kNone, kVideo, kWelcomeBonus };

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  void setUp();
  void isRankDataCalc();
  void endRankingCalc();
  void toggleItem(std::size_t item);
  void credit(Reward reward, int coins, const char* banner);
  void showBalance();
  void leaveFor(Destination destination);
  void switchTo(GameObject& screen);
  void show(const Notice& notice, const Localized& message) const;
  void click() const;
  void save() const;

  Setup setup_;
  PreGameItems items_;
  VideoOffer video_;
  RewardCount count_;

  Destination moveFlag = Destination::kNone;
  /// The set-up of this activation is done, and the time until then.
  bool coinDrawFlag = false;
  float coinTimer = 0;
  /// The title waits for the ranking data, and for how long it has.
  bool rankFlag = false;
  float rankTimer = 0;
  /// The reward whose clip is playing.
  Reward addCoinsFlag = Reward::kNone;
  int addCoinNum = 0;
};

}  // namespace quill
