#pragma once

#include <array>

#include "collection/gem_box/tiers.h"
#include "platform/engine/scene.h"

namespace quill {

/// Plays the sounds that the stars' clips ask for: a chime as each lands, then the fanfare of the tier.
class starSEScript : public Component {
 public:
  struct Setup {
    Template starSE;
    std::array<Template, kTierCount> getGemSE;
  };

  explicit starSEScript(Setup setup) : setup_(std::move(setup)) {}

  void StarSECalc() { scene().instantiate(setup_.starSE); }
  void getGemRankCalc(int tier) { scene().instantiate(setup_.getGemSE.at(std::size_t(tier - 1))); }

 private:
  Setup setup_;
};

}  // namespace quill
