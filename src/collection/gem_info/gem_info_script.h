#pragma once

#include "messages/gem_info_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

class Animator;
class GemView;
class Image;
class systemScript;
class Text;

/// The overlay that shows one gem in detail. Switch its object on and send `drawCalc`; it closes itself. It
/// changes no data.
class gemInfoScript : public Component, public GemInfoRecieveMessage {
 public:
  struct Setup {
    Ref<systemScript> sysCash;
    /// "end"
    Ref<Animator> animator;
    /// The opening screen's backdrop, which goes away with the panel.
    Ref<GameObject> blurImg;
    Ref<GemView> gem;
    Ref<Image> glowObj;
    Colour (*glowColour)(int gemId);
    Ref<Image> skillImg;

    Ref<Text> nameText;
    Ref<Text> typeText;
    Ref<Text> skillnameText;
    Ref<Text> gradeText;
    Ref<Text> skillInfoText;

    Ref<Text> lvText;
    Ref<Text> nextText;
    Ref<Text> scoreText;
    Ref<Text> skillrankText;
    Ref<Text> rankBonusText;
  };

  explicit gemInfoScript(Setup setup) : setup_(std::move(setup)) {}

  /// An id that is no gem's shows no gem and leaves the rest as it was.
  void drawCalc(int gemId) override;
  void CloseButtonCalc();
  /// The end of the closing clip.
  void endCalc();

 private:
  void onEnable() override;

  void drawGemName(int gemId);
  void drawLangCalc(int gemId);

  Setup setup_;
};

}  // namespace quill
