#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// A trigger that collects the coins that enter it and shows its own count of them. The play screen does
/// without one, as coins collect themselves at their goal.
class coinAddScript : public Component {
 public:
  struct Setup {
    /// The parent of its effects.
    Ref<GameObject> coinRoot;
    /// Its number display.
    Ref<GameObject> coinNum;
    Template coinGetEff;
  };

  explicit coinAddScript(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onTriggerEnter(GameObject& other) override;

  Setup setup_;
  float coin_ = 0;
};

}  // namespace quill
