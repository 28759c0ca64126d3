#pragma once

#include "collection/customize/grade_stars.h"
#include "messages/set_recieve_message.h"

namespace quill {

class GemView;
class systemScript;

/// One slot of the line-up in the organize mode. It reports taps to the screen, which decides everything, and
/// shows and saves the gem that it is given.
class setButtonScript : public Component, public SetRecieveMessage {
 public:
  struct Setup {
    /// The slot.
    int setNumber;
    Ref<systemScript> sysCash;
    Ref<GameObject> customObj;
    Ref<GemView> gemImg;
    GradeStars stars;
    /// The mark of the selected slot.
    Ref<GameObject> select;
  };

  explicit setButtonScript(Setup setup) : setup_(std::move(setup)) {}

  /// A tap.
  void selectCalc();

  void drawGems(int gemId) override;
  void selectEnabled() override { setup_.select->setActive(true); }
  void selectDisabled() override { setup_.select->setActive(false); }
  void visibleSelectEff() override { selectDisabled(); }
  void disabledSelectCalc() override;

 private:
  void onEnable() override;

  void show(int gemId);

  Setup setup_;
};

}  // namespace quill
