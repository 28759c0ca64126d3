#pragma once

#include "platform/engine/game_object.h"

namespace quill {

/// Throws up a fountain of little gems from its object when a clip asks: a modest one, or the grand one of
/// the fourth tier.
class gemsUpScript : public Component {
 public:
  struct Setup {
    Template gemsUp1;
    Template gemsUp4;
  };

  explicit gemsUpScript(Setup setup) : setup_(std::move(setup)) {}

  void gemsUp1Calc() { object().instantiate(setup_.gemsUp1); }
  void gemsUp4Calc() { object().instantiate(setup_.gemsUp4); }

 private:
  Setup setup_;
};

}  // namespace quill
