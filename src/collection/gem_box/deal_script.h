#pragma once

#include <vector>

#include "platform/engine/game_object.h"

namespace quill {

class systemScript;
class Text;

/// The dialog that asks before a gem box is bought, and the panel of its odds ("kakuritu", probability;
/// "haishutu", draw). Each time it is switched on it starts at the dialog and writes its words in the
/// player's language. The question, and what Yes and No do, belong to the screen that opens it.
class dealScript : public Component {
 public:
  struct GemName {
    int gemId;
    Ref<Text> text;
  };

  struct Setup {
    Ref<systemScript> sysCash;
    Ref<GameObject> dealObj;
    Ref<GameObject> kakuritu;
    Ref<Text> yesText;
    Ref<Text> noText;
    /// The button that leads to the odds, and their title.
    Ref<Text> kakurituRootText;
    Ref<Text> haishutuText;
    Ref<Text> closeText;
    std::vector<GemName> gemsText;
  };

  explicit dealScript(Setup setup) : setup_(std::move(setup)) {}

  /// Swap the dialog for the odds, and back.
  void drawHaishutu();
  void hideHaishutu();

 private:
  void onEnable() override;

  Setup setup_;
};

/// The gems of a tier in the order that the odds list them: normal, zone, then the diamond.
std::vector<int> listedGems(int tier);

}  // namespace quill
