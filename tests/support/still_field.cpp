/*
 * Sets up a game whose gems stay where they are put, by rigging the random draws, turning off
 * gravity and the point effector, and parking the gems in rows high above the play area. Tests
 * then bring gems down one by one with place or row, trace them with the finger and wait for the
 * outcome. Each placement uses up the next gem in the field's list.
 */
#include "support/still_field.h"

#include <cstdlib>

#include "platform/physics/physics.h"
#include "platform/physics/point_effector.h"

namespace quill::test {

StillField::StillField(GameOptions options, const std::function<void(Game&)>& beforehand)
    : GameInPlay(std::move(options)) {
  if (beforehand) beforehand(game);
  // Draws are recognised by their range alone. This has to be in place before the jump to the play
  // scene, so that the draws made there are rigged too.
  game.engine().random().rig = [](int low, int high) -> std::optional<int> {
    const bool drawsColour = low == 0 && high == kSpareKind;
    const bool drawsSpecialKind = low == 0 && high == tumType::kLastSpecialDraw;
    if (drawsColour) return kSpareKind;
    return drawsSpecialKind ? std::optional(0) : std::nullopt;
  };
  game.jumpTo(game.stage().play);
  game.scene().physics().setGravity({0, 0});
  game.object("play/grav").get<PointEffector>().setEnabled(false);
  for (std::size_t i = 0; i < field.gems().size(); ++i) {
    // Five to a row: gem 7 gives quotient 1 and remainder 2, so it waits at x 0, y 15.
    const auto line = std::div(int(i), 5);
    field.gems()[i]->object().position = {float(line.rem - 2), float(14 + line.quot), 0};
  }
  await([this] { return game.canTap("play/shake"); }, 20, "the game does not open");
}

tumType& StillField::place(const Placement& placement) {
  // When the field has no unused gem left, at() throws.
  tumType& gem = *field.gems().at(placed_++);
  gem.object().position = {placement.at, 0};
  paint(gem, placement.kind);
  if (placement.mergeCount == 1) return gem;

  // mergeCalc is the game's own way to grow a gem, so the records, experience and mission count
  // are saved before it and put back after. For a mergeCount of 3 it gets three times the single
  // area.
  const auto records = store.gemData;
  const float exp = store.getExp;
  const MissionCounter mission = field.mission;
  gem.mNum = placement.mergeCount;
  gem.mergeFlag = true;
  gem.mergeCalc(float(gem.mNum) * tumType::kSingleArea);
  gem.mergeFlag = false;
  store.gemData = records;
  store.getExp = exp;
  field.mission = mission;
  return gem;
}

StillField::Gems StillField::row(const std::vector<int>& kinds, float y) {
  Gems gems;
  // The x comes from the gems already in the row: -2.2, then -1.48, then -0.76.
  for (const int kind : kinds) gems.push_back(&place({kind, {-2.2f + kPitch * float(gems.size()), y}}));
  return gems;
}

void StillField::drag(const Gems& gems) {
  game.press(gems.front()->object().position);
  for (std::size_t i = 1; i < gems.size(); ++i) game.moveTo(gems[i]->object().position);
}

void StillField::trace(const Gems& gems) {
  drag(gems);
  game.release();
}

void StillField::finishMerges() {
  await([this] { return !field.isTap() && !field.isTap2(); }, 3, "a merge does not end");
}

int StillField::awaitBurst(tumType& gem) {
  const long start = game.engine().frame();
  // An mNum of 1 also ends the wait, so the gem has to start with more; a single gem meets the
  // condition from the start.
  await([&gem] { return !gem.onField() || gem.mNum == 1; }, 4, "the gem does not burst");
  return int(game.engine().frame() - start);
}

std::vector<GameObject*> StillField::effects(std::string_view name) const {
  std::vector<GameObject*> found;
  for (const auto& effect : field.object().descendant("effects").children()) {
    if (effect->name == name && effect->active()) found.push_back(effect.get());
  }
  return found;
}

}  // namespace quill::test
