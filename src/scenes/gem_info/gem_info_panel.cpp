/*
 * Lays out the panel once and hands its changing pieces to the script, which takes references and
 * so needs them built before it. The close button is tied to the script afterwards, and the
 * closing clip ends by calling back into it. Touches are caught by the root, whereas the clips
 * fade and scale the card inside it, so the screen beneath stays covered while the card comes and
 * goes.
 */
#include "scenes/gem_info/gem_info_panel.h"

#include "collection/gem_info/gem_info_script.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "platform/ui/canvas.h"
#include "scenes/gem_info/gem_glows.h"
#include "scenes/gem_info/showcase.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr Vec2 kGemPlace{0, 515};
constexpr float kWellWidth = 860;

/// One line of a well, after a small lozenge.
Text& addValueLine(GameObject& well, std::string name, float y) {
  // The text box, 740 wide around x = 30, begins at -340, just clear of the lozenge, which ends at
  // -357.
  kit::picture(well, "ui/lozenge", {-380, y}, {46, 18});
  return kit::label(well, std::move(name), {30, y}, kit::body({740, 62}, 42, Align::kLeft));
}

}  // namespace

GameObject& addGemInfoPanel(GameObject& parent, systemScript& store, GameObject& backdrop) {
  GameObject& root = parent.addChild("gemInfo");
  root.setActive(false);
  root.order = kit::kPopupOrder + 10;
  root.add<TouchArea>(Canvas::kCover);
  GameObject& card = kit::panel(root, "panel", {0, 0}, {980, 1740});

  Image& glow = kit::light(card, "fx/glow", kGemPlace, Vec2(1000), kWhite);
  kit::pulse(glow.object(), {.peakScale = 0.85f, .period = 3});
  const Showcase showcase = addShowcase(card, kGemPlace, 180);

  Text& name = kit::label(card, "nameText", {0, 195}, kit::heading({840, 110}, 80));
  Text& type = kit::label(card, "typeText", {-215, 105}, kit::caption({410, 60}, 40));
  Text& grade = kit::label(card, "gradeText", {215, 105}, kit::caption({410, 60}, 40).coloured(kit::kGold));

  GameObject& values = kit::well(card, "values", {0, -120}, {kWellWidth, 350});
  GameObject& skill = kit::well(card, "skill", {0, -470}, {kWellWidth, 310});
  // A box of 620 around x = 100 and one of 630 around x = 105 both begin at -210, so name and
  // description line up beside the icon, whose right edge is at -234.
  const TextStyle skillStyle = kit::heading({620, 68}, 48).aligned(Align::kLeft);
  const TextStyle infoStyle = kit::body({630, 206}, 40, Align::kLeft).unwrapped();
  const auto close =
      kit::button(card, "closeInfo", {0, -735}, {420, 120}, kit::ButtonStyle::kGlass, texts::kClose);

  auto& animator = root.add<Animator>();
  auto& info = root.add<gemInfoScript>({
      .sysCash = store,
      .animator = animator,
      .blurImg = backdrop,
      .gem = showcase.gem,
      .glowObj = glow,
      .glowColour = glowColour,
      .skillImg = skill.addChild("skillImg", {-322, 0}).add<Image>({.size = Vec2(176)}),
      .nameText = name,
      .typeText = type,
      .skillnameText = kit::label(skill, "skillnameText", {100, 105}, skillStyle),
      .gradeText = grade,
      .skillInfoText = kit::label(skill, "skillInfoText", {105, -38}, infoStyle),
      .lvText = addValueLine(values, "lvText", 130),
      .nextText = addValueLine(values, "nextText", 65),
      .scoreText = addValueLine(values, "scoreText", 0),
      .skillrankText = addValueLine(values, "skillrankText", -65),
      .rankBonusText = addValueLine(values, "rankBonusText", -130),
  });
  close.button.onTap(info, &gemInfoScript::CloseButtonCalc);

  constexpr float kCloseTime = 0.2f;
  Clip open = Clip().fade(card, 0, 1, {0, 0.2f}).scale(card, 0.88f, 1, {0, 0.3f, Ease::kOutBack});
  animator.state("open", kit::popIn(open, showcase.root, 0.1f));
  // The fade, the shrinking and the call share kCloseTime, so endCalc comes when the card has
  // reached alpha 0. Taps are blocked meanwhile, because the close button is still there on the
  // fading card.
  animator
      .state("end", Clip()
                        .fade(card, 1, 0, {0, kCloseTime})
                        .scale(card, 1, 0.92f, {0, kCloseTime})
                        .call(kCloseTime, info, &gemInfoScript::endCalc)
                        .blockingTaps())
      .on("end", {"open"});
  return root;
}

}  // namespace quill
