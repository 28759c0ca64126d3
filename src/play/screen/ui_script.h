#pragma once

#include <vector>

#include "messages/ui_recieve_message.h"
#include "play/screen/boost_gauge.h"
#include "play/screen/continue_offer.h"
#include "play/screen/held_item.h"
#include "play/screen/shake.h"

namespace quill {

class AudioSource;

inline constexpr const char* kCanvasTag = "canvas";

/// The play screen, on the object tagged "canvas" together with the screen's animator. It leads one game from
/// the opening through time-up, the continue offer, END and the level-up panel to the result screen, and owns
/// what lies around the field: the shake, the boost gauges and the held item.
class UIScript : public Component, public UIRecieveMessage {
 public:
  struct Setup {
    /// The objects of the field, the store and the clock.
    Ref<GameObject> Main;
    Ref<GameObject> sysObj;
    Ref<GameObject> timerObj;
    /// The play root and the result root.
    Ref<GameObject> MainRoot;
    Ref<GameObject> result;
    /// The veil over the field once time is up.
    Ref<GameObject> BlurImg;
    /// The player's level, as the game found it.
    Ref<Text> levelText;
    Ref<Image> levelGage;

    Shake::Setup shake;
    BoostGauge::Setup dia;
    BoostGauge::Setup gemStone;
    ContinueOffer::Setup offer;
    HeldItem::Setup item;

    /// The level-up panel: its slots in line-up order, and the headings of its three groups.
    std::vector<Ref<GameObject>> slots;
    Ref<Text> normalText;
    Ref<Text> specialText;
    Ref<Text> zoneText;

    Ref<AudioSource> normalBGM;
    Ref<AudioSource> zoneBGM;
    /// The ambient loop.
    Ref<AudioSource> kankyo;
    Template buttonSE;
  };

  explicit UIScript(Setup setup);

  /// A shake is under way, which runs the clock.
  bool shakeFlag() const { return shake_.underWay(); }
  bool itemReady() const { return item_.itemReady(); }
  const HeldItem& heldItem() const { return item_; }
  /// The boost of diamonds, and the boost of raw stones.
  const BoostGauge& diamondBoost() const { return dia_; }
  const BoostGauge& rawStoneBoost() const { return gemStone_; }
  /// The held item's colour merge is running.
  bool ItemFlag() const { return item_.colourMerge().running(); }
  bool colourMergeHolds(const tumType& gem) const { return item_.colourMerge().holds(gem); }

  // During play.

  /// Tells the field that the game has begun.
  void MainGameStart();
  /// The shake button.
  void shakeFlagChange();
  /// The item button.
  void ItemCalc();
  /// A flying item has arrived with that gem.
  void drawStone(int gemId) override;
  void itemSetEffCalc() override;
  void diamondUpCalc(float seconds) override;
  void gemStoneUpCalc(float seconds) override;

  // The continue offer, in the order of its steps.

  /// The offer has come on screen.
  void drawContineu() { offer_.drawContineu = true; }
  /// Masks the video button while no video is loaded.
  void stopRewardedVideo() override;
  /// A video is about to play.
  void stopAllMusic() override;
  /// The video has paid its reward.
  void extraDraw() override;
  /// The video has closed.
  void playCurrentMusic();
  void extraStartButtonDraw() override;
  /// Puts the extra time on the clock, once a game.
  void movieRewardCalc() override;
  /// Lets the field go on.
  void extraStartCalc();

  // The end, in the order of its steps.

  /// The END button. Acts once a game.
  void endCalcButton() override;
  /// Turns an item that was not used into points.
  void endItemCalc() override;
  /// Starts the level-up slots.
  void levelResultStart();
  /// One slot has finished; the last one closes the panel.
  void levelResultEnd() override;
  /// Hands the game over to the result screen.
  void toResult();

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  /// Ends the shake, the boosts and the held item, so that no game inherits them.
  void clearPlay();
  void publishBoosts();
  AudioSource& currentMusic() const;
  void fire(std::string_view trigger) const;

  Setup setup_;
  Shake shake_;
  BoostGauge dia_;
  BoostGauge gemStone_;
  ContinueOffer offer_;
  HeldItem item_;
  Handle<tumScript> MainCash_;
  Handle<systemScript> sysObjCash_;
  /// The answers of the level-up slots so far.
  std::size_t levelCalcFlag_ = 0;
  bool ended_ = false;
};

}  // namespace quill
