/*
 * Builds the ranking panel from one kind of row, used for the player's own entry and for each
 * place in the scrolling world list. The rows are created empty, each with a `rankingBarScript`
 * that holds its pictures and texts and a `decorate` callback that dresses it for a place. A
 * `rankingScript` on the root is given the own row, the list, the marker and all the world rows.
 * The vertical positions come from that script's constants, so the layout here and the script's
 * view of it stay in agreement.
 */
#include "scenes/ranking/ranking_panel.h"

#include "online/ranking_bar_script.h"
#include "online/ranking_data_script.h"
#include "online/ranking_script.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/login/player_portrait.h"
#include "scenes/texts/ranking_texts.h"

namespace quill {
namespace {

constexpr Vec2 kRowSize{920, 128};
constexpr Vec2 kMarkerSize{960, 168};
// The order is that of the places, and the length decides how many places are honoured.
constexpr std::array kMedals = {"online/medal_gold", "online/medal_silver", "online/medal_bronze"};

/// Every cell has a box of its own and one line, so no name or number can push into its neighbour.
Text& cell(GameObject& row, const char* name, Vec2 at, const TextStyle& style) {
  return kit::label(row, name, at, style.unwrapped());
}

GameObject& rankingRow(GameObject& parent, std::string name, Vec2 at) {
  const std::array<Sprite, kPlayerIconCount> bars = {"online/bar_man", "online/bar_woman",
                                                     "online/bar_neutral"};
  GameObject& row = parent.addChild(std::move(name), at);
  // The contents sit on a `face` below the row, so that `decorate` can dim them without touching
  // the row. The light added to the own row later is outside the face and keeps its strength.
  GameObject& face = row.addChild("face");
  Image& bar = kit::picture(face, bars.front(), {0, 0}, kRowSize);
  Image& medal = kit::picture(face, kMedals.front(), {-388, -3}, Vec2(120));
  medal.setEnabled(false);
  Image& icon = kit::picture(face, playerIconSprites().front(), {-268, 0}, Vec2(110));
  icon.object().name = "icon";
  Text& rank = cell(face, "rank", {-388, 3}, kit::heading({116, 80}, 52));

  // Place 2 shows the second medal with the rank in dark ink, and place 4 has no medal and a pale
  // gold rank. Place 0 or less has no medal either and dims the whole face to a quarter. The
  // captured references are to parts of the scene, so the callback may be run after this function
  // has returned.
  const auto decorate = [&face, &medal, &rank](int place) {
    const bool honoured = place >= 1 && place <= int(kMedals.size());
    medal.setEnabled(honoured);
    // `honoured` guarantees an index from 0 to 2 here, as places below 1 or beyond the last medal
    // do not get this far.
    if (honoured) medal.sprite = kMedals.at(place - 1);
    rank.style.colour = honoured ? kit::kInk : kit::kPaleGold;
    face.alpha = place > 0 ? 1 : 0.25f;
  };
  row.add<rankingBarScript>({
      .BarImg = bar,
      .IconImg = icon,
      .barSprites = bars,
      .iconSprites = playerIconSprites(),
      .rankingNumText = rank,
      .levelText = cell(face, "level", {-32, -31}, kit::caption({326, 44}, 30, Align::kLeft)),
      .nameText = cell(face, "name", {-32, 21},
                       {.box = {326, 64}, .size = 44, .colour = kit::kIvory, .align = Align::kLeft}),
      .hiscoreText = cell(face, "score", {290, 21},
                          {.box = {284, 64},
                           .size = 44,
                           .colour = kit::kPaleGold,
                           .font = Font::kSerifBold,
                           .align = Align::kRight}),
      .dateText = cell(face, "date", {290, -31}, kit::caption({284, 44}, 28, Align::kRight)),
      .decorate = decorate,
  });
  return row;
}

}  // namespace

RankingPanel buildRankingPanel(GameObject& canvas, GameObject& sysObj, GameObject& rankingObj) {
  constexpr float kListMargin = 14;
  constexpr Vec2 kListSize{980, 1130};
  constexpr Vec2 kListPlace{0, -150};
  GameObject& root = canvas.addChild("rankingPanel");
  // The root is off while it is being filled, and whoever carries the panel switches it on.
  root.setActive(false);
  root.add<TouchArea>(Canvas::kCover);

  kit::panel(root, "panel", {0, -5}, {1050, 1550});
  kit::light(root, "fx/glow", {0, kit::kTopBand.low}, {900, 420}, withAlpha(kit::kGold, 0.3f));
  kit::picture(root, "online/crown", {0, 840}, {495, 180});
  kit::glitter(root, {0, 840}, {.area = {460, 140}, .starSize = 70, .perSecond = 3});
  kit::label(root, "heading", {0, 685}, kit::heading({820, 104}), texts::kWorldRanking);

  kit::light(root, "fx/glow", {0, 545}, {1200, 300}, withAlpha(kit::kGold, 0.25f));
  GameObject& ownRow = rankingRow(root, "ownRow", {0, 545});
  kit::light(ownRow, "online/marker", {0, 0}, kMarkerSize, withAlpha(kWhite, 0.45f));
  kit::divider(root, {0, 447}, 860);

  // The content is as high as all the rows plus a margin of 14 at either end.
  const kit::ScrollList list = kit::scrollList(
      root, "list", kListPlace, kListSize, kWorldRankingSize * rankingScript::kRowPitch + 2 * kListMargin);
  // Takes `kFirstRowY` back out of the positions that `rowY` gives, and puts the rows half a pitch
  // and one margin below the origin of the content. With a pitch of 140 that would be 84.
  GameObject& rows = list.content.addChild(
      "rows", {0, -rankingScript::kFirstRowY - rankingScript::kRowPitch / 2 - kListMargin});
  std::vector<Ref<GameObject>> world;
  world.reserve(kWorldRankingSize);
  for (int i = 0; i < kWorldRankingSize; ++i) {
    world.emplace_back(rankingRow(rows, "row" + std::to_string(i), {0, rankingScript::rowY(i)}));
  }
  // The marker is a child of `rows`, so it shares their coordinates and scrolls with them. It
  // stays off until it is switched on from elsewhere.
  GameObject& marker = kit::light(rows, "online/marker", {0, 0}, kMarkerSize, kWhite).object();
  marker.name = "marker";
  marker.setActive(false);
  kit::blink(marker, {.lowestAlpha = 0.25f, .period = 1.1f});

  const kit::TextButton close = kit::button(root, "close", {0, kit::kBottomBand.low}, {460, 120});
  // `world` is passed without being moved from, because the loop below still reads it.
  root.add<rankingScript>({.sysObj = sysObj,
                           .rankingObj = rankingObj,
                           .closeText = close.label,
                           .flashingObj = marker,
                           .worldRankObj = list.view.object(),
                           .MyRankingBar = ownRow,
                           .world = world});

  // The rows in view are dealt out from the top.
  Clip deal;
  // The view's height sets the number of rows, not the length of the list. With a pitch of 140,
  // rows 0 to 8 would slide in, since 8 * 140 = 1120 is below 1130, and the last would start at
  // 0.28. `at` throws if the list holds fewer rows than the view has room for.
  for (int i = 0; float(i) * rankingScript::kRowPitch < kListSize.y; ++i) {
    kit::slideIn(deal, *world.at(i), {90, 0}, 0.035f * float(i));
  }
  // Tied to the rows being enabled, so the deal runs again each time the panel is opened.
  playOnEnable(rows, deal);
  return {root, close.button};
}

}  // namespace quill
