/*
 * Builds the organize mode: a tray of slots above a scrolling list of gem cells, with a line of
 * instruction between them. The parts do not call each other but meet in the `customizeScript`,
 * whose `setNumber` and `tapSet` tell them which slot is selected and whether one is. `ListGuide`,
 * the invitations on the cells and the instructions read these again and again and adjust
 * themselves. The view is built before that script exists, so its parts keep the screen object and
 * look the script up later, when they run or when a cell is made.
 */
#include "scenes/customize/organize_view.h"

#include <algorithm>

#include "collection/customize/customize_script.h"
#include "collection/customize/ichiran_script.h"
#include "collection/customize/places.h"
#include "collection/customize/set_button_script.h"
#include "collection/texts/gem_labels.h"
#include "data/system_script.h"
#include "scenes/customize/celebrations.h"
#include "scenes/customize/set_stars.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/texts/customize_texts.h"

namespace quill::customize {
namespace {

/// The tray of slots and the grid of cells are laid out in units of their own, which these scale to canvas
/// units: `kCellSize` and the places of the cells are in grid units.
constexpr float kSlotScale = 1.04f;
constexpr float kGridScale = 1.15f;
// On the canvas a cell is 198 * 1.15 = 227.7 wide and 236 * 1.15 = 271.4 high.
constexpr Vec2 kCellSize{198, 236};
constexpr Vec2 kListPlace{0, -375};
constexpr Vec2 kListSize{1020, 750};
/// Above the first row and below the last.
constexpr float kListMargin = 14;

/// Fits the list's length to its cells, and brings the gems that fit a newly selected slot into view.
class ListGuide : public Component {
 public:
  ListGuide(ScrollView& view, GameObject& grid, GameObject& screen)
      : view_(view), grid_(grid), screen_(screen) {}

 private:
  static constexpr int kGlideFrames = 18;

  /// From the top of the list to the top of the cell's row.
  static float depthOf(const GameObject& cell) { return (kFirstCellPlace.y - cell.position.y) * kGridScale; }
  // A scaled cell with the margin on both sides, 271.4 + 28 = 299.4. Added to the depth of the
  // last row it gives the length of the whole list.
  static constexpr float kRowHeight = kCellSize.y * kGridScale + 2 * kListMargin;

  void onUpdate() override {
    // Without cells there is no last child to measure. `slot_` is left alone too, so a slot
    // selected meanwhile still counts as new once cells appear.
    if (grid_->children().empty()) return;
    view_->contentHeight = depthOf(*grid_->children().back()) + kRowHeight;

    const int slot = screen_->get<customizeScript>().setNumber;
    // Only a change to a real slot starts a glide. Deselecting is remembered as well, so selecting
    // the same slot again aims anew.
    if (slot != slot_ && slot != kNoSlot) aimAtFittingCells();
    slot_ = slot;
    if (framesLeft_ > 0) {
      // Covers 2/18 of the remaining way, then 2/17 and so on, which starts fast and ends gently:
      // after nine frames less than a quarter is left. At 2/2 the target is reached, and the cap
      // keeps the last frame from taking a share of 2.
      const float share = std::min(1.f, 2 / float(framesLeft_--));
      view_->scrollTo(view_->offset() + (target_ - view_->offset()) * share);
    }
  }

  /// The shortest way to a view that shows all of them, or nothing but them.
  void aimAtFittingCells() {
    // If no cell can be tapped, these values give a range from -750 to the full length, and the
    // clamp leaves the list where it is.
    float top = view_->contentHeight;
    float bottom = 0;
    for (const auto& cell : grid_->children()) {
      if (!cell->get<Button>().interactable) continue;
      top = std::min(top, depthOf(*cell));
      // The last fitting cell wins, which relies on the children running from the top row to the
      // bottom one.
      bottom = depthOf(*cell) + kRowHeight;
    }
    // The offset at which the lowest fitting row ends at the lower edge of the view. For rows from
    // 300 to 800 it is 50, and any offset from 50 to 300 shows them all. For rows from 300 to 1500
    // it is 750, and offsets from 300 to 750 show nothing else. The order of the two limits
    // differs between these cases, hence the min and max that `std::clamp` needs.
    const float bottomInView = bottom - kListSize.y;
    target_ = std::clamp(view_->offset(), std::min(top, bottomInView), std::max(top, bottomInView));
    framesLeft_ = kGlideFrames;
  }

  Ref<ScrollView> view_;
  Ref<GameObject> grid_;
  Ref<GameObject> screen_;
  // The selection seen by the last update, to notice a change.
  int slot_ = kNoSlot;
  float target_ = 0;
  int framesLeft_ = 0;
};

GameObject& addSelectionMark(GameObject& face) {
  GameObject& mark = face.addChild("select");
  // Starts switched off, so the clip below and its sound wait until the mark is shown.
  mark.setActive(false);
  mark.order = 1;
  kit::pulse(kit::light(mark, "fx/ring", {0, 0}, Vec2(200), kit::kIce).object(),
             {.peakScale = 1.1f, .period = 0.9f});
  kit::spin(kit::picture(mark, "customize/marker", {0, 0}, Vec2(200)).object(), -7);
  playOnEnable(mark, Clip().fade(mark, 0, 1, {0, 0.12f}).scale(mark, 1.5f, 1, {0, 0.22f}).sound("select", 0));
  return mark;
}

GameObject& addSlot(GameObject& tray, int slot, GameObject& screen, systemScript& store) {
  const kit::Pressable button = kit::pressable(tray, "slot" + std::to_string(slot), {0, 0}, Vec2(160));
  kit::picture(button.face, "customize/setting", {0, 0}, Vec2(160));
  GemView& gem = kit::gem(button.face, {0, 0}, 54);
  // From 4 seconds in slot 0 to 6.3 in slot 10, so that the gems do not swing together.
  kit::sway(gem.object(), {.degrees = 14, .period = 4 + 0.23f * float(slot)});
  GameObject& stars = button.face.addChild("stars", {0, -64});
  // Above the selection mark, whose order is 1.
  stars.order = 2;
  auto& script = button.object.add<setButtonScript>({.setNumber = slot,
                                                     .sysCash = store,
                                                     .customObj = screen,
                                                     .gemImg = gem,
                                                     .stars = addSetStars(stars, {0, 0}),
                                                     .select = addSelectionMark(button.face)});
  button.button.onTap(script, &setButtonScript::selectCalc);
  return button.object;
}

void buildCell(GameObject& cell, systemScript& store, customizeScript& screen) {
  // The button sits on the cell object itself, which is where `ListGuide` looks for it.
  const kit::Pressable button = kit::pressable(cell, kCellSize);
  GameObject& face = button.face;
  kit::plate(face, "plate", {0, 0}, kCellSize);
  GameObject& invitation = face.addChild("invitation");
  kit::showWhile(invitation, [&screen, &tap = button.button] { return screen.tapSet && tap.interactable; });
  // The blinking works on the picture and the condition on its parent, so neither disturbs the
  // other.
  kit::blink(kit::picture(invitation, "customize/cell_light", {0, 0}, kCellSize + 16.f).object(),
             {.lowestAlpha = 0.55f, .period = 1.2f});

  GemView& gem = kit::gem(face, {0, 30}, 56);
  const TextStyle levelStyle = kit::heading({170, 46}, 32).coloured(kit::kIvory);
  GameObject& equipped = kit::picture(face, "customize/equipped", {-70, 89}, Vec2(52)).object();
  equipped.name = "equipped";
  const GradeStars stars = kit::gradeStars(face, {0, -48}, 32);
  Text& level = kit::label(face, "level", {0, -86}, levelStyle);
  GameObject& newMark = addNewRibbon(face, {36, 100});
  // Added last to lie over the rest of the cell. It stops at an alpha of 0.7, so the gem still
  // shows through.
  GameObject& cover = kit::well(face, "cover", {0, 0}, kCellSize);
  playOnEnable(cover, Clip().fade(cover, 0, 0.7f, {0, 0.15f}));

  auto& script = cell.add<ichiranScript>({.sysCash = store,
                                          .customCash = screen,
                                          .button = button.button,
                                          .gemImg = gem,
                                          .stars = stars,
                                          .lvTxt = level,
                                          .newImg = newMark,
                                          .equipImg = equipped,
                                          .blkObj = cover});
  button.button.onTap(script, &ichiranScript::buttonCalc);
}

/// The line between tray and list: it points up until a slot is selected, and then down. Returns the second.
Text& addInstructions(GameObject& view, GameObject& screen) {
  // Both lines share one place, and their conditions are opposites, so exactly one is meant to
  // show at a time.
  const auto add = [&](std::string name, bool whenSelected) -> Text& {
    const Colour colour = whenSelected ? kit::kIce : kit::kPaleGold;
    GameObject& line = view.addChild(std::move(name), {0, 56});
    kit::showWhile(line,
                   [&screen, whenSelected] { return screen.get<customizeScript>().tapSet == whenSelected; });
    for (const float x : {-450.f, 450.f}) {
      GameObject& arrow = kit::picture(line, "customize/chevron", {x, -6}, Vec2(52), colour).object();
      arrow.rotation.z = whenSelected ? 180 : 0;
      kit::bob(arrow, {.height = 12, .period = 1});
    }
    return kit::label(line, "words", {0, 0}, kit::heading({800, 70}, 44).coloured(colour));
  };
  // This line has a fixed text. The other is returned without words, to be passed to the script as
  // `setumeiText`.
  kit::localize(add("chooseSlot", false), kChooseSlot);
  return add("chooseGem", true);
}

}  // namespace

GameObject& addNewRibbon(GameObject& cell, Vec2 at) {
  GameObject& ribbon = kit::picture(cell, "customize/ribbon", at, {130, 44}).object();
  kit::label(ribbon, "word", {5, 1}, kit::caption({102, 36}, 24).coloured(kit::kIvory).unwrapped(),
             gem_labels::kNew);
  ribbon.name = "new";
  return ribbon;
}

OrganizeView addOrganizeView(GameObject& page, GameObject& screen, systemScript& store) {
  GameObject& view = page.addChild("organizing");
  kit::picture(view, "customize/tray", {0, 450}, {1060, 700});
  GameObject& tray = view.addChild("slots", {0, -132});
  tray.scale = Vec3(kSlotScale);
  std::vector<Ref<GameObject>> slots;
  slots.reserve(kSlotCount);
  for (int slot = 0; slot < kSlotCount; ++slot) slots.emplace_back(addSlot(tray, slot, screen, store));
  const auto heading = [&tray](std::string name, Vec2 at, float width) -> Text& {
    return kit::label(tray, std::move(name), at, kit::heading({width, 46}, 32));
  };

  kit::well(view, "listGround", kListPlace, kListSize + Vec2(20, 12));
  // The content starts as long as the view itself; `ListGuide` sets the real length once there are
  // cells.
  const kit::ScrollList list = kit::scrollList(view, "list", kListPlace, kListSize, kListSize.y);
  const float middleX = (cellPlace(0).x + cellPlace(kListColumns - 1).x) / 2;
  const float topY = kFirstCellPlace.y + kCellSize.y / 2;
  // Centres the columns and puts the upper edge of the first row one margin below the top of the
  // content. Cell places are in grid units, so they are scaled first: if the first cell lay at a
  // height of 0, its edge at 118 would need a shift of -135.7 - 14 = -149.7.
  GameObject& grid = list.content.addChild("grid", -kGridScale * Vec2(middleX, topY) - Vec2(0, kListMargin));
  grid.scale = Vec3(kGridScale);
  view.add<ListGuide>(list.view, grid, screen);

  return {
      .root = view,
      .slots = std::move(slots),
      .arrivalEffect = addSlotEffect(tray, "setEff1", kit::kGold, true),
      .displacedEffect = addSlotEffect(tray, "setEff2", kit::kIce, false),
      .normalHeading = heading("normalText", {0, 838}, 500),
      .specialHeading = heading("specialText", {-272, 446}, 200),
      .zoneHeading = heading("zoneText", {112, 446}, 400),
      .instruction = addInstructions(view, screen),
      .list = list.view,
      .grid = grid,
      .cell = {"cell", [&store, &screen](
                           GameObject& cell) { buildCell(cell, store, screen.get<customizeScript>()); }},
      .ok =
          kit::button(view, "ok", {240, kit::kBottomBand.buttonRow}, {440, 130}, kit::ButtonStyle::kGold, kOk)
              .button,
      .back = kit::button(view, "return", {-240, kit::kBottomBand.buttonRow}, {440, 130},
                          kit::ButtonStyle::kGlass, kReturn)
                  .button,
  };
}

}  // namespace quill::customize
