/*
 * Draws three round, captioned buttons in a row. One helper makes each button and hands its face
 * to a drawing function, which starts from a shared disc and adds its own picture. The drawing
 * functions need just a face, so a look can be used without its button.
 */
#include "scenes/title/dock.h"

#include "data/common_texts.h"
#include "scenes/gem_box/treasure_box.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

// Returns the disc, not the face, so what is drawn next is placed from the disc's centre, 26 above
// that of the face.
GameObject& addDisc(GameObject& face, const Localized& caption) {
  kit::label(face, "caption", {0, -82}, kit::heading({300, 56}, 38), caption);
  return kit::picture(face, "ui/disc", {0, 26}, Vec2(156)).object();
}

}  // namespace

Dock addDock(GameObject& page, Vec2 at) {
  GameObject& dock = page.addChild("dock", at);
  const auto add = [&dock](std::string name, float x, void (*draw)(GameObject&)) {
    const kit::Pressable button = kit::pressable(dock, std::move(name), {x, 0}, {280, 220});
    draw(button.face);
    return button;
  };
  // Braces evaluate from left to right, so the buttons are added in this order. Centres 320 apart
  // and a width of 280 leave 40 between neighbours.
  return {dock, add("toCustomize", -320, drawCustomizeButton), add("toGemBox", 0, drawGemBoxButton),
          add("toRanking", 320, drawRankingButton)};
}

void drawCustomizeButton(GameObject& face) {
  GameObject& disc = addDisc(face, texts::kCustomize);
  kit::gem(disc, {-28, -18}, 27, 2);
  kit::gem(disc, {28, -18}, 27, 4);
  kit::gem(disc, {0, 30}, 27, 0);
}

void drawGemBoxButton(GameObject& face) {
  GameObject& stand = addDisc(face, texts::kGemBox).addChild("stand", {0, -36});
  stand.scale = Vec3(0.16f);
  addTreasureBox(stand);
}

void drawRankingButton(GameObject& face) {
  kit::picture(addDisc(face, texts::kRanking), "icons/trophy", {0, -2}, Vec2(98));
}

}  // namespace quill
