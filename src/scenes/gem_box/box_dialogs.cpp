/*
 * Builds the purchase question with its sheet of odds, and the notice about coins. The popup's
 * card holds two sheets in the same place, and the odds sheet starts switched off. A dealScript on
 * the popup's root receives both sheets and their texts, and answers the buttons that lead to the
 * odds and back. What the odds sheet lists is read from listedGems and tierChance, so it follows
 * those tables without a change here.
 */
#include "scenes/gem_box/box_dialogs.h"

#include <fmt/core.h>

#include "collection/gem_box/deal_script.h"
#include "data/system_script.h"
#include "scenes/gem_box/tier_colours.h"
#include "scenes/gem_box/treasure_box.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr float kTierWidth = 920;
constexpr float kTierHeight = 350;

// The clip is tied to enabling, so a sheet pops in again whenever it is switched on, not just when
// the popup first opens.
GameObject& addSheet(GameObject& card, std::string name, Vec2 size) {
  GameObject& sheet = kit::panel(card, std::move(name), {0, 0}, size);
  playOnEnable(sheet, Clip().fade(sheet, 0, 1, {0, 0.2f}).scale(sheet, 0.92f, 1, {0, 0.3f, Ease::kOutBack}));
  return sheet;
}

void addLittleBox(GameObject& sheet, Vec2 at) {
  kit::rays(sheet, at, 300, withAlpha(kit::kGold, 0.35f));
  kit::bob(addTreasureBox(sheet, at + Vec2(0, -130), 0.52f).root, {.height = 20, .period = 2.6f});
  kit::glitter(sheet, at, {.area = {420, 280}, .starSize = 60, .perSecond = 5});
}

/// The stars, the chance and the gems of one tier.
void addTier(GameObject& sheet, int tier, float y, std::vector<dealScript::GemName>& names) {
  const std::vector<int> gems = listedGems(tier);
  GameObject& well = kit::well(sheet, "tier" + std::to_string(tier), {0, y}, {kTierWidth, kTierHeight});

  // Measured from the centre of the well: 350 / 2 - 38 puts the header at y 137.
  const float header = kTierHeight / 2 - 38;
  kit::light(well, "fx/glow", {0, header}, {kTierWidth, 90}, withAlpha(tierColour(tier), 0.4f));
  // The stars are placed by their centre, which moves right by 22.5 per star: -407.5 for one star,
  // -340 for four. That keeps the left end of the row in about the same place for every tier.
  kit::stars(well, {-kTierWidth / 2 + 30 + 22.5f * float(tier), header}, {.count = tier, .size = 50});
  const TextStyle chance =
      kit::heading({300, 60}, 44).aligned(Align::kRight).coloured(tierColour(tier)).leftToRight();
  kit::label(well, "chance", {kTierWidth / 2 - 180, header}, chance,
             fmt::format("{:.2f}%", 100 * tierChance(tier)));

  // An odd gem goes to the first row: seven gems split into four and three. The pitch is then 904
  // / 4 = 226, and both rows use it.
  const std::size_t inFirstRow = (gems.size() + 1) / 2;
  const float pitch = (kTierWidth - 16) / float(inFirstRow);
  const TextStyle nameStyle = kit::body({pitch - 8, 46}, 30).unwrapped();
  for (std::size_t i = 0; i < gems.size(); ++i) {
    const bool first = i < inFirstRow;
    const std::size_t inRow = first ? inFirstRow : gems.size() - inFirstRow;
    // Centres a row on its own count. With seven gems the fifth has i % 4 = 0 and inRow 3, so it
    // stands at 226 * (0 - 1) = -226 in the lower row.
    const Vec2 at{pitch * (float(i % inFirstRow) - float(inRow - 1) / 2), first ? 62 : -76};
    kit::gem(well, at, 40, gems[i]);
    names.push_back({gems[i], kit::label(well, "name", at + Vec2(0, -66), nameStyle)});
  }
}

}  // namespace

GemBoxConfirm addGemBoxConfirm(GameObject& parent, systemScript& store) {
  const kit::Popup popup = kit::popup(parent, "gemBoxConfirm");

  GameObject& dialog = addSheet(popup.card, "deal", {920, 1080});
  addLittleBox(dialog, {0, 300});
  Text& question = kit::label(dialog, "question", {0, 10}, kit::body({800, 190}, 48));
  const kit::TextButton no = kit::button(dialog, "no", {-205, -180}, {360, 120});
  const kit::TextButton yes = kit::button(dialog, "yes", {205, -180}, {360, 120}, kit::ButtonStyle::kGold);
  kit::divider(dialog, {0, -296}, 720);
  const kit::TextButton toOdds = kit::button(dialog, "odds", {0, -410}, {640, 130});
  toOdds.label.style = kit::caption({560, 104}, 34);

  GameObject& odds = addSheet(popup.card, "kakuritu", {1010, 1800});
  odds.setActive(false);
  Text& title = kit::label(odds, "title", {0, 800}, kit::heading({800, 90}, 58));
  std::vector<dealScript::GemName> names;
  // The highest tier stands on top at y 565 and each further one 360 lower. The names are
  // collected in that same order.
  for (int tier = kTierCount; tier >= 1; --tier) {
    addTier(odds, tier, 565 - (kTierHeight + 10) * float(kTierCount - tier), names);
  }
  const kit::TextButton close = kit::button(odds, "closeOdds", {0, -780}, {420, 120});

  auto& deal = popup.root.add<dealScript>({.sysCash = store,
                                           .dealObj = dialog,
                                           .kakuritu = odds,
                                           .yesText = yes.label,
                                           .noText = no.label,
                                           .kakurituRootText = toOdds.label,
                                           .haishutuText = title,
                                           .closeText = close.label,
                                           .gemsText = std::move(names)});
  toOdds.button.onTap(deal, &dealScript::drawHaishutu);
  close.button.onTap(deal, &dealScript::hideHaishutu);
  return {popup.root, question, yes, no};
}

kit::Notice addNotEnoughCoins(GameObject& parent) { return kit::notice(parent, "notEnoughCoins", "ui/coin"); }

}  // namespace quill
