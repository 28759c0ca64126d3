#pragma once

#include <vector>

#include "data/system_script.h"
#include "platform/animation/animator.h"
#include "platform/ui/slider.h"

namespace quill {

/// The settings panel. Shortly after it opens it shows the store's settings, and from then on it writes the
/// volumes to the store, where the audio buses follow them. The title saves them when the panel closes.
class configScript : public Component {
 public:
  /// The animator of every button takes the triggers "Pressed" and "Off".
  struct Setup {
    Ref<systemScript> sysCash;
    /// By language index.
    std::vector<Ref<Animator>> languageButtons;
    Ref<Animator> pushOn;
    Ref<Animator> pushOff;
    Ref<Slider> bgmGage;
    Ref<Slider> seGage;
  };

  explicit configScript(Setup setup) : setup_(std::move(setup)) {}

  /// For the button of `language`, once the store has changed to it: releases the one selected before.
  void DisableSelected(int language);

  void changedBGMVolume() { setup_.sysCash->bgm = setup_.bgmGage->value(); }
  void changedSEVolume() { setup_.sysCash->se = setup_.seGage->value(); }

 private:
  void onEnable() override;

  void setUp();

  Setup setup_;
  /// The language whose button is shown as selected.
  int selCash = 0;
};

}  // namespace quill
