#pragma once

#include <string_view>
#include <vector>

#include "messages/main_recieve_message.h"
#include "platform/audio/audio_output.h"
#include "play/field/black_mode.h"
#include "play/field/chain.h"
#include "play/field/mission_counter.h"
#include "play/field/respawn_pool.h"
#include "play/field/zone.h"

namespace quill {

class systemScript;

/// The play field (tag "Main"). Switching it on starts a game: it deals the gems ("tum"), reads the finger
/// for its two chains and keeps the score. The second chain is there so that the player can trace again
/// while the first one merges. Switching it off takes everything of that game away.
class tumScript final : public Component, public MainRecieveMessage {
 public:
  struct Setup {
    /// The store, the play screen and its score display, the game clock and the zone timer, and the ad
    /// controller.
    Ref<systemScript> sysCash;
    Ref<GameObject> canvas;
    Ref<GameObject> scoreObj;
    Ref<GameObject> MainTime;
    Ref<GameObject> ZoneTime;
    Ref<GameObject> adObj;
    Ref<GameObject> sePoolObj;
    /// The parents of the gems and of all that `spawn` makes, both at the origin.
    Ref<GameObject> gemRoot;
    Ref<GameObject> effectRoot;
    Template tumObj;
    /// The item that flies out of a raw stone.
    Template ItemObj;
    /// The sounds of a diamond's colour change and of two diamonds merging.
    Template ItemUseSE;
    Template diamondSE;
    Zone::Setup zone;
    SlidingGauge blackGauge;
    /// Is added to the score that the result screen gets.
    float levelBonus = 0;
  };

  explicit tumScript(Setup setup);

  /// Touches are read.
  bool startFlag = false;
  /// Time is up and the field is frozen.
  bool endFlag = false;
  /// Zone mode ("fever") is on.
  bool feeverFlag = false;
  /// Black mode is on. Setting this starts it.
  bool blackFlag = false;
  /// New gems are more often diamonds; more often raw stones.
  bool diaUpFlag = false;
  bool gemStoneUpFlag = false;
  float score = 0;
  /// The physics layer of the head that was last traced, which is what the gems' range triggers look for.
  int layerNo = 0;

  Chain chain1{*this, kFirstChain};
  Chain chain2{*this, kSecondChain};
  RespawnPool pool;
  Zone zone;
  MissionCounter mission;

  /// Whether the first chain is in hand, whether the second is, and whether the first holds the zone's time.
  bool isTap() const { return chain1.isTap; }
  bool isTap2() const { return chain2.isTap; }
  bool mergeLock() const { return chain1.mergeLock; }
  const BlackMode& blackMode() const { return blackMode_; }

  /// Every gem of this game, on the field or not.
  const std::vector<Handle<tumType>>& gems() const { return allObj; }
  /// The object under that point of the screen, or null.
  GameObject* touched(Vec2 screenPoint) const;
  /// The object under the finger, or null.
  GameObject* touched() const { return touched(pointer().position); }
  /// The points of the screen that the finger has passed over since the last frame, up to where it is now.
  std::vector<Vec2> fingerTrail() const;
  /// Ends the light of every gem.
  void unlightGems();
  /// Both chains forget `gem`, and it goes into the respawn pool.
  void retire(tumType& gem);
  /// An instance that lasts no longer than this game.
  GameObject& spawn(const Template& recipe, Vec3 at = {0, 0, 0}, float angle = 0) const;
  /// Fires a trigger of the play screen's animator.
  void animateScreen(std::string_view trigger) const;
  /// Dims the field for a moment, behind the gems that then raise themselves.
  void dimField();
  void redrawClock() const;

  /// The sounds of a merge that has made a gem of that merge count, of a colour change and of two diamonds.
  void mergeSECalc(int mergeCount);
  void playColourChangeSound() const { spawn(setup_.ItemUseSE); }
  void playDiamondSound() const { spawn(setup_.diamondSE); }

  void CreateTumPool() override { pool.respawnAll(feeverFlag); }
  void PoolObjectCalc(GameObject& gem) override;
  void endCalc() override;
  void MainScoreCalc(float points) override;
  void TimePlusCalc(float seconds) override;
  void zoneTimeUpdateCalc(float seconds) override;
  void lastScoreCalc() override;
  void expCalcSend(int exp) override;
  void destroyAllGems() override;
  void startFever() override { zone.startFever(); }
  void removeList(GameObject& gem) override;
  void getStoneCalc(Vec2 position) override;
  /// The field is live from the deal on, and has nothing left to do at the start signal.
  void startCalc() override {}
  void PlaySound1() override;
  void PlaySound3() override;
  void diamondUpCalc(float seconds) override;
  void gemStoneUpCalc(float seconds) override;
  void SortOffCalc() override;
  void movieRewardReStartCalc() override;

  /// Puts the game's score and the mission's progress into the store, for it to credit them.
  void recordGame();
  /// Whether `recordGame` has run in this game: what lands from then on is credited by itself.
  bool gameRecorded() const { return recorded_; }

  /// For the developer menu: ends the game, drops an item, starts a long zone, earns 10,000 coins.
  void endButtonCalc();
  void debugStone();
  void debugZoneCalc();
  void coinAddCalc();

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  void deal(int gemCount);
  void destroyGems();
  void readFinger();
  void rangeCalc(const Chain& chain);
  void blackModeCalc();
  void blackDeathCalc();
  void PlaySound2();
  int drawItemSlot();
  void launchItem(int slot, Vec2 from);

  Setup setup_;
  BlackMode blackMode_;
  Handle<systemScript> sysObjCash;
  /// A touch, a merge step and a raw stone.
  SoundId soundId1 = SoundId::kNone;
  SoundId soundId2 = SoundId::kNone;
  SoundId soundId3 = SoundId::kNone;

  std::vector<Handle<tumType>> allObj;
  /// What time-up has caught waiting to burst, and waiting for its turn in a merge.
  std::vector<Handle<tumType>> stopGems;
  std::vector<Handle<tumType>> mergingGems;
  bool missionsWereDone_ = false;
  bool recorded_ = false;
  /// Where the finger was in the last frame.
  Vec2 lastFinger_{0, 0};
};

}  // namespace quill
