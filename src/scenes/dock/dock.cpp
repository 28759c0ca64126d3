/*
 * Lays out a row of round, captioned buttons, one for each destination asked for, evenly over a
 * fixed width. A single table gives every destination its object name, caption and drawing; the
 * constructor names the buttons from it, and `Dock::to` finds them again by the same names. Taps
 * are not bound here: the caller does that on the button it gets from `to`.
 */
#include "scenes/dock/dock.h"

#include <array>

#include "data/gem_ids.h"
#include "data/texts/common_texts.h"
#include "scenes/gem_box/treasure_box.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr Vec2 kPlace{0, kit::kBottomBand.dockRow};
constexpr float kWidth = 1000;

void drawHome(GameObject& disc) { kit::picture(disc, "icons/home", {0, 2}, Vec2(94)); }
void drawTrophy(GameObject& disc) { kit::picture(disc, "icons/trophy", {0, -2}, Vec2(98)); }

void drawGems(GameObject& disc) {
  kit::gem(disc, {-28, -18}, 27, gem_id::kEmerald);
  kit::gem(disc, {28, -18}, 27, gem_id::kSapphire);
  kit::gem(disc, {0, 30}, 27, gem_id::kRuby);
}

void drawBox(GameObject& disc) { addTreasureBox(disc, {0, -38}, 0.16f); }

struct Berth {
  const char* name;
  const Localized& caption;
  void (*draw)(GameObject& disc);
};

/// In the order of `Destination`.
constexpr std::array<Berth, 4> kBerths{{{"home", texts::kHome, drawHome},
                                        {"toCustomize", texts::kCustomize, drawGems},
                                        {"toGemBox", texts::kGemBox, drawBox},
                                        {"toRanking", texts::kRanking, drawTrophy}}};

// The enum value is the index, so a new destination needs its row at the same position; `at`
// throws if there is none.
const Berth& berthOf(Destination destination) { return kBerths.at(std::size_t(destination)); }

}  // namespace

void drawDockButton(GameObject& face, Destination destination, float width) {
  const Berth& berth = berthOf(destination);
  berth.draw(kit::picture(face, "ui/disc", {0, 26}, Vec2(156)).object());
  kit::label(face, "caption", {0, -82}, kit::heading({width, 56}, 36).unwrapped(), berth.caption);
}

Dock::Dock(GameObject& page, std::initializer_list<Destination> destinations)
    : object_(page.addChild("dock", kPlace)) {
  const float pitch = kWidth / float(destinations.size());
  // The middle of the first button. Four destinations give a pitch of 250, centres at -375, -125,
  // 125 and 375, and buttons 230 wide with gaps of 20.
  float x = (pitch - kWidth) / 2;
  for (const Destination destination : destinations) {
    const float width = pitch - 20;
    const kit::Pressable button = kit::pressable(object_, berthOf(destination).name, {x, 0}, {width, 220});
    drawDockButton(button.face, destination, width);
    x += pitch;
  }
}

Button& Dock::to(Destination destination) const {
  // Only destinations given to the constructor have a button of this name.
  return object_.descendant(berthOf(destination).name).get<Button>();
}

}  // namespace quill
