#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// Leads from the ranking screen back to the title. It sits on the screen's root, beside its animator.
class rankingCtrlScript : public Component {
 public:
  struct Setup {
    Ref<GameObject> titleRoot;
    Template tapSE;
  };

  explicit rankingCtrlScript(Setup setup) : setup_(std::move(setup)) {}

  /// The close button.
  void endCalc();
  /// The end of the closing clip.
  void moveTitleCalc();

 private:
  Setup setup_;
};

}  // namespace quill
