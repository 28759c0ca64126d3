#pragma once

#include <array>

#include "data/gem_ids.h"
#include "data/gem_record.h"
#include "messages/level_result_recieve_message.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

class systemScript;

/// Where each slot's level-up effect plays under `lvRoot`.
inline constexpr std::array<Vec2, kSlotCount> kLevelUpPlaces{{
    {-292, 300},
    {-97, 300},
    {97, 300},
    {292, 300},
    {-196, 64},
    {0, 64},
    {196, 64},
    {-306, -215},
    {-66, -215},
    {131, -215},
    {323, -215},
}};

/// One slot of the level-up panel. It pours the experience that its gem has earned into a gauge, raises the
/// gem's level each time the gauge is full and answers `levelResultEnd` exactly once. A level cap and the
/// highest level drop the experience that is left. The store has done all of that to the gem already, when
/// the game ended: the slot plays it through on a copy of the gem as the game found it.
class levelResultScript : public Component, public levelResultRecieveMessage {
 public:
  struct Setup {
    int slotNo;
    /// The objects of the store and of the play screen.
    Ref<GameObject> sysObj;
    Ref<GameObject> gameUI;
    Ref<GemView> gemImg;
    Ref<Image> gageImg;
    Colour (*gaugeColour)(int gemId);
    Ref<Text> levelText;
    /// Its object is on only when there is experience to show.
    Ref<Text> getExpText;
    Ref<GameObject> capImg;
    Template levelUpEff;
    Ref<GameObject> lvRoot;
  };

  /// A full gauge takes two seconds, and after each level-up it rests for one.
  static constexpr float kGagePlus = 1.f / 120;
  static constexpr float kPauseSeconds = 1;
  /// The longest a slot can take: the levels from just past one cap to the next, each a full gauge, the frame
  /// of its level-up, and a pause that ends in the frame after its second.
  static constexpr float kLongestSeconds =
      kLevelsPerCap * (kFrameTime / kGagePlus + kFrameTime + kPauseSeconds + kFrameTime);

  explicit levelResultScript(Setup setup) : setup_(std::move(setup)) {}

  /// Plans what the gauge does with the experience that is left.
  void expCalc() override;

 private:
  enum class Plan { kIdle, kFillAndLevelUp, kFillAndFinish, kPause, kWaitToAnswer };

  void onEnable() override;
  void onUpdate() override;

  void showLevel() const;
  void setFill(float amount);
  /// One frame of the filling, of the pause after a level-up, and of the wait at the highest level.
  void levelGageDrawCalc();
  void gageResetCalc();
  void timerCalc();
  void levelUpCalc();
  void finish();
  void answer();

  Setup setup_;
  Handle<systemScript> store_;
  int gemNo_ = 0;
  Gems_s record_;
  Plan expFlag_ = Plan::kIdle;
  /// The experience that no level-up has used yet.
  float getExp_ = 0;
  float currentAmount_ = 0;
  /// The fill at which the gauge stops.
  float targetExp_ = 0;
  /// Seconds of the pause or the wait.
  float timer_ = 0;
};

}  // namespace quill
