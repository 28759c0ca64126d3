#pragma once

#include <vector>

#include "collection/customize/coin_count_down.h"
#include "collection/customize/gem_list.h"
#include "messages/customize_recieve_message.h"

namespace quill {

class Animator;
class systemScript;
class Text;

/// The customize screen, the home of the collection. It shows the line-up as eleven gem panels, where levels
/// are bought, and in its organize mode ("orga") as eleven slot buttons over the list of owned gems. Every
/// change of the line-up is saved at once; no gem gets into two slots or into a slot of another family.
///
/// Panels, slot buttons and cells are drawn by message, so the scene keeps them active in both modes.
class customizeScript : public Component, public CustomizeRecieveMessage {
 public:
  struct Setup {
    Ref<systemScript> sysCash;
    /// "end", "setting_start", "setting_end", "ToIdle", and the gem panels' "lvUp".
    Ref<Animator> animator;
    Ref<GameObject> title;
    Ref<GameObject> gemBoxRoot;
    /// The ranking data, told when a write of the coins brings the record a best.
    Ref<GameObject> rankingObj;

    /// The parent and the template of the gem panels, and those of the list cells.
    Ref<GameObject> gemsRoot;
    Template gemObj;
    Ref<GameObject> content;
    Template scrollViewGemObj;
    /// By slot.
    std::vector<Ref<GameObject>> setButton;
    /// Siblings of the slot buttons: where the chosen gem arrives, and where the one it displaces does.
    Ref<GameObject> setEff1;
    Ref<GameObject> setEff2;
    Ref<GameObject> coinObj;
    Template clickSE;

    /// The information panel and the dimming layer behind it.
    Ref<GameObject> gemInfoObj;
    Ref<GameObject> blurObj;
    /// The question before a gem box.
    Ref<GameObject> dealObj;
    Ref<Text> queryTxt;
    /// The notice that the coins are not enough.
    Ref<GameObject> emptyCoinRoot;
    Ref<Text> emptyText;
    Ref<Text> closeText;

    /// The instruction ("setumei") of the organize mode.
    Ref<Text> setumeiText;
    Ref<Text> customizeText;
    Ref<Text> normalText;
    Ref<Text> specialText;
    Ref<Text> zoneText;
  };

  explicit customizeScript(Setup setup) : setup_(std::move(setup)) {}

  /// Both lead to the title. `playCalc` also saves the player and tells the backend the balance.
  void exitCalc();
  void playCalc();
  /// The end of the exit clip.
  void transitionCalc();

  /// The gem-box button, and the two answers to its question.
  void gemBoxCalc();
  void orgaYesCalc();
  void orgaNoCalc();

  void emptyCoinsCalc() override;
  void emptycoinsCancelCalc();
  void DrawInformation(int gemId) override;
  void levelRefresh(int gemId) override { list_.redraw(gemId); }

  /// Into the organize mode, and the two ways out. Neither undoes a change.
  void organizationCalc();
  void orgaOKCalc();
  void orgaReturnCalc();
  /// Selecting the selected slot again clears the selection.
  void selectCalc(int slot) override;
  /// A gem that is in the line-up already changes places with the one in `slot`.
  void changeGemCalc(int slot, int gemId) override;
  void redrawCalc() override { list_.redraw(); }

  /// The selected slot or `kNoSlot`, and whether there is one.
  int setNumber = kNoSlot;
  bool tapSet = false;
  /// A gem panel starts it when it takes a payment.
  CoinCountDown countDown;

 private:
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

  void leaveTo(GameObject& screen);
  void returnOrder();
  void showCoins(int coins);
  void click();
  void save(int code);

  /// Moves the highlight and the list's filter; `kNoSlot` clears both.
  void select(int slot);
  void drawSlot(int slot, GameObject& effect);
  GameObject& slotButton(int slot) const { return *setup_.setButton.at(std::size_t(slot)); }

  Setup setup_;
  /// The gem panels, by slot.
  CheckedArray<Handle<GameObject>, kSlotCount> allObj;
  GemList list_;
  /// Set while an exit is under way.
  Handle<GameObject> destination_;
};

}  // namespace quill
