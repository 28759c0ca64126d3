#pragma once

#include <array>

#include "data/checked_array.h"
#include "data/missions.h"
#include "messages/mission_recieve_message.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

class systemScript;

/// The daily-mission panel: the current mission, its progress, and a star for each one done. On the title it
/// shows the store's. On the result screen it shows the mission as the game left it; when the screen asks, it
/// shows the clear that the store made when the game ended, and then the next mission, and starts the coin
/// count-up.
class missionScript : public Component, public MissionRecieveMessage {
 public:
  struct Setup {
    Ref<GameObject> sysObj;
    Ref<GameObject> resultRoot;
    Ref<Text> infoText;
    Ref<Text> dailyText;
    Ref<Image> progressBar;
    std::array<Ref<Image>, kDailyMissionCount> starImg;
    Sprite starOn;
    Sprite starOff;
    /// Made under the star that has been won.
    Template clearEff;
    /// Made under `infoText` when the next mission shows.
    Template updateEff;
    Template missionClearSE;
    /// The panel of the result screen.
    bool afterGame = false;
  };

  explicit missionScript(Setup setup) : setup_(std::move(setup)) {}

  /// The panel shows the store's state. Clear it to have that read again a moment later.
  bool loadFlag = false;

  void missionCalc() override;

 private:
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  struct Shown {
    CheckedArray<bool, kDailyMissionCount> done;
    int kind;
    int progress;
  };

  /// The store's missions, or the game's until its clear has been shown.
  Shown shown() const;
  void load();
  void clearDrawCalc(int slot);
  void showCurrentMission();
  void missionInfoText(int kind, int progress);
  void startCoinPhase() const;

  Setup setup_;
  Handle<systemScript> sysCash_;
  Handle<GameObject> clearSound_;
  float timer_ = 0;
  /// Nothing was cleared: the coins start in the next step.
  bool answerDue_ = false;
  /// The next mission is shown.
  bool nextShown_ = false;
};

}  // namespace quill
