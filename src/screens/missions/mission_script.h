#pragma once

#include <array>

#include "data/missions.h"
#include "messages/mission_recieve_message.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

class systemScript;

/// The daily-mission panel: the current mission, its progress, and a star for each one done. On the title it
/// only shows. On the result screen it also checks the mission, once after each game, pays the reward into
/// the game's coins and then starts the coin count-up. It saves nothing.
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
  };

  explicit missionScript(Setup setup) : setup_(std::move(setup)) {}

  /// The panel shows the store's state. Clear it to have that read again a moment later.
  bool loadFlag = false;

  void missionCalc() override;

 private:
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  void load();
  void clearDrawCalc(int slot);
  void showCurrentMission();
  void missionInfoText(int kind);
  void startCoinPhase() const;

  Setup setup_;
  Handle<systemScript> sysCash_;
  Handle<GameObject> clearSound_;
  float timer_ = 0;
  /// Nothing was cleared: the coins start in the next step.
  bool answerDue_ = false;
};

}  // namespace quill
