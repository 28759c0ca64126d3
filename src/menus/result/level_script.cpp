/*
 * Cuts the level to a whole number and lets its count of digits choose the row's position and
 * scale.
 */
#include "menus/result/level_script.h"

#include "data/system_script.h"

namespace quill {
namespace {

struct Fit {
  float x;
  float scale;
};

/// For one, two and three digits.
constexpr std::array<Fit, 3> kFits{{{-33.7f, 1.067f}, {-14.4f, 0.9558711f}, {0, 0.7552533f}}};

}  // namespace

void levelScript::onEnable() {
  ScoreCalc(0);
  ScoreCalc(float(setup_.Sys->get<systemScript>().lastGame.level));
}

void levelScript::ScoreCalc(float level) {
  const auto whole = static_cast<long>(level);
  if (!setup_.digits.holds(whole)) return;
  // A level of 12 has two digits and takes entry 1. `holds` is asked first, which keeps the index
  // inside the table.
  const Fit& fit = kFits.at(setup_.digits.show(whole) - 1);
  setup_.subRoot->position.x = fit.x;
  setup_.subRoot->scale = Vec3(fit.scale);
}

}  // namespace quill
