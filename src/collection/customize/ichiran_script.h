#pragma once

#include "collection/customize/grade_stars.h"
#include "messages/ichiran_recieve_message.h"

namespace quill {

class Button;
class customizeScript;
class GemView;
class systemScript;
class Text;

/// One cell of the list ("ichiran") of owned gems. A tap puts its gem into the selected slot or, with none
/// selected, opens the gem's information.
class ichiranScript : public Component, public IchiranRecieveMessage {
 public:
  struct Setup {
    Ref<systemScript> sysCash;
    /// The screen that the cell reports to.
    Ref<customizeScript> customCash;

    Ref<Button> button;
    Ref<GemView> gemImg;
    GradeStars stars;
    Ref<Text> lvTxt;
    /// The marks of a gem not yet looked at, and of one in the line-up.
    Ref<GameObject> newImg;
    Ref<GameObject> equipImg;
    /// Covers a gem that does not fit the selected slot.
    Ref<GameObject> blkObj;
  };

  explicit ichiranScript(Setup setup) : setup_(std::move(setup)) {}

  /// A tap.
  void buttonCalc();

  void drawGems(int gemId) override;
  void gemDisabled() override { setTappable(false); }
  void gemEnabled() override { setTappable(true); }

 private:
  void onEnable() override;

  void setTappable(bool tappable);

  Setup setup_;
  /// The gem id.
  int kind = 0;
};

}  // namespace quill
