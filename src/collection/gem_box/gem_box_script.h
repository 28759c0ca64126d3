#pragma once

#include <array>

#include "collection/gem_box/charge_display.h"
#include "collection/gem_box/gem_card.h"
#include "collection/gem_box/tiers.h"

namespace quill {

class Animator;
class GemView;
class ParticleSystem;
class systemScript;

/// The gem box screen. Switching it on buys one box, and shows its price taken from the balance; a tap draws
/// the gem and takes the price then, in one save with the gem, and only then does the reveal play. Every
/// charge buys exactly one draw, and the screen cannot be left between the two.
class gemBoxScript : public Component {
 public:
  /// Seconds from the tap, which the scene times its clips by.
  static constexpr float kSparkleTime = 1.2f;
  static constexpr float kCardTime = 9;
  static constexpr float kRevealTime = 10;

  struct Setup {
    Ref<systemScript> systemCash;
    Ref<GameObject> customRoot;
    /// The ranking data, told when a write of the coins brings the record a best.
    Ref<GameObject> rankingObj;

    /// "end"
    Ref<Animator> screen;
    /// The treasure box: "open1" to "open4", "ToIdle", "skip".
    Ref<Animator> box;
    /// The light around it: "rank1" to "rank4", "skip".
    Ref<Animator> allObj;
    /// "1" to "4"
    Ref<Animator> starObj;
    /// "tap"
    Ref<Animator> ringEff;
    Ref<ParticleSystem> kiraEff;
    Ref<ParticleSystem> tincleEff;

    Ref<GemView> gem;
    Ref<GameObject> gotGem;
    /// The dark backdrop of the card.
    Ref<GameObject> blkImg;
    GemCard card;
    ChargeDisplay::Setup charge;

    Ref<GameObject> tapTxt;
    Ref<GameObject> tapButton;
    Ref<GameObject> skipButton;
    Ref<GameObject> boxButton;
    Ref<GameObject> exitButton;

    /// The confirm dialog with its question, and the not-enough-coins notice with its message and button.
    Ref<GameObject> dealObj;
    Ref<Text> gemText;
    Ref<GameObject> emptyRoot;
    Ref<Text> emptyText;
    Ref<Text> emptyNoText;

    Template boxOpenSE;
    std::array<Template, kTierCount> Grade;
    Template buttonSE;
    Template coinGetScreenSE;
  };

  explicit gemBoxScript(Setup setup) : setup_(std::move(setup)), charge_(setup_.charge) {}

  /// A tap anywhere: opens the box, or brings up the two buttons under the card.
  void tapCalc();
  void skipCalc();
  /// "Another box": asks, or says that the coins are not enough.
  void drawBuyButtonCalc();
  /// Yes to that question.
  void reBoxCalc();
  /// No, and the notice's button.
  void closeButtonCalc();
  void endButtonCalc();

  /// Events of the clips.
  void moveCalc();
  void getCoinsCalc();
  void rewardSECalc();

 private:
  /// Where a box is: waiting for the tap, revealing its gem, or showing it with the choices under the card.
  enum class Phase { kReady, kReveal, kResult };

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  bool canPay() const;
  void buyBox();
  /// The balance, less the price of a box that has not been drawn yet.
  int balance() const;
  void draw();
  void languageDrawCalc(int gemId);
  void languageCalc();

  void stepReveal();
  void endReveal();
  void setSparkles(bool on);
  void showCard();
  void hideCard();
  void showChoices(bool on);

  Setup setup_;
  ChargeDisplay charge_;

  Phase tapFlag_ = Phase::kReady;
  float timer_ = 0;
  bool particleFlag_ = false;
  /// The card is up, and the reveal only waits for its end.
  bool closeFlag_ = false;
  bool leaving_ = false;
  /// The box on the screen is bought and not yet drawn.
  bool unpaid_ = false;

  /// The tier drawn.
  int rankNum_ = 1;
  Prize prize_;
  Handle<GameObject> boxOpenCashSE_;
  Handle<GameObject> boxGradeSE_;
};

}  // namespace quill
