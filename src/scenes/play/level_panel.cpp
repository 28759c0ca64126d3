/*
 * Builds a switched-off panel with a heading and one cell per slot number, and hands back the
 * parts that other code fills or animates. Each slot gets its own `levelResultScript`, which is
 * given that slot's gem, gauge, labels, cap mark and level-up effect, so the slots share no
 * widgets, only the grid root and the objects passed in. A single sound trigger on the grid root
 * listens to all the gauges at once.
 */
#include "scenes/play/level_panel.h"

#include <cmath>

#include "data/texts/common_texts.h"
#include "play/level_up/level_result_script.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/gauge_colours.h"
#include "scenes/texts/play_texts.h"

namespace quill {
namespace {

/// The slots stand at `kLevelUpPlaces`, which are laid out for a smaller page.
constexpr float kGridScale = 1.16f;

Template levelUpEffect() {
  return kit::effect("levelUpEff", 1.2f, [](GameObject& effect) {
    effect.order = 1;
    kit::firework(effect, 150, kit::kGold);
    GameObject& words = kit::label(effect, "words", {0, 0},
                                   kit::heading({190, 56}, 38).outlined(5).unwrapped(), texts::kLevelUp)
                            .object();
    // The last track ends at 1.2, the same figure that `kit::effect` is given above. Keep the two
    // in step when changing either.
    playOnEnable(effect, Clip()
                             .sound("gemLevelUp", 0)
                             .scale(words, 0.3f, 1, {0, 0.3f, Ease::kOutBack})
                             .move(words, {0, -20}, {0, 24}, {0, 1})
                             .fade(words, 1, 0, {0.9f, 1.2f}));
  });
}

GameObject& capMark(GameObject& slot) {
  GameObject& mark = slot.addChild("capImg", {-56, 54});
  kit::picture(mark, "ui/disc", {0, 0}, Vec2(56));
  kit::picture(mark, "icons/lock", {0, 1}, Vec2(36));
  playOnEnable(mark, Clip().scale(mark, 2.2f, 1, {0, 0.35f, Ease::kOutBack}));
  return mark;
}

/// Ticks while any of the gauges rises.
void tickWhileFilling(GameObject& object, std::vector<Ref<Image>> gauges) {
  constexpr float kFillPerTick = 0.05f;
  kit::playOnRise(object, Clip().sound("levelGageSE", 0), [gauges = std::move(gauges)] {
    float ticks = 0;
    // Whole steps of 0.05 are counted per gauge and added up: fills of 0.52 and 0.13 give 10 + 2 =
    // 12, and when the second reaches 0.16 the sum is 13, which is a rise. A gauge that drops back
    // lowers the sum, and that makes no sound.
    for (const auto& gauge : gauges) ticks += std::floor(gauge->fillAmount / kFillPerTick);
    return ticks;
  });
}

}  // namespace

LevelPanel buildLevelPanel(GameObject& page, GameObject& sysObj, GameObject& gameUI) {
  GameObject& panel = kit::panel(page, "levelPanel", {0, 0}, {1056, 1250});
  panel.setActive(false);
  kit::label(panel, "heading", {0, 532}, kit::heading({800, 96}, 64), texts::kGemExperience);
  kit::divider(panel, {0, 466}, 760);

  GameObject& lvRoot = panel.addChild("lvRoot", {-6, -112});
  // The scale applies to everything below this root, the three headings included: `normalText` at
  // 432 stands 432 * 1.16 = 501 above the root, which is 389 in the panel and so below the divider
  // at 466.
  lvRoot.scale = Vec3(kGridScale);
  std::vector<Ref<GameObject>> slots;
  std::vector<Ref<Image>> gauges;
  for (int slotNo = 0; slotNo < kSlotCount; ++slotNo) {
    GameObject& slot = lvRoot.addChild("slot" + std::to_string(slotNo), kLevelUpPlaces[std::size_t(slotNo)]);
    kit::plate(slot, "cell", {0, -20}, {184, 220}).alpha = 0.6f;
    GemView& gem = kit::gem(slot, {0, 8}, 50);
    // The periods run 4, 4.7, 5.4 and 6.1 and then repeat, so gems with consecutive numbers do not
    // swing in step. Slot 5 gets 5 % 4 = 1, which is 4.7.
    kit::sway(gem.object(), {.degrees = 14, .period = 4 + float(slotNo % 4) * 0.7f});
    Image& gauge = kit::gauge(slot, "gauge", {0, -102}, {148, 22});
    const TextStyle gain =
        kit::caption({120, 40}, 28, Align::kRight).coloured(kit::kMint).outlined(4).leftToRight();
    slot.add<levelResultScript>(
        {.slotNo = slotNo,
         .sysObj = sysObj,
         .gameUI = gameUI,
         .gemImg = gem,
         .gageImg = gauge,
         .gaugeColour = gaugeColour,
         .levelText = kit::label(slot, "level", {0, -66}, kit::heading({160, 46}, 33)),
         .getExpText = kit::label(slot, "getExp", {16, 66}, gain),
         .capImg = capMark(slot),
         .levelUpEff = levelUpEffect(),
         .lvRoot = lvRoot});
    // The index in this vector equals the slot number, since each pass adds exactly one entry.
    slots.emplace_back(slot);
    gauges.emplace_back(gauge);
  }
  // This has to follow the loop: it takes over the finished list, and `gauges` must not be used
  // afterwards.
  tickWhileFilling(lvRoot, std::move(gauges));

  constexpr float kLowerHeadings = -97;
  // The two lower headings take their x from the table of places, so they follow when their slots
  // are moved there. The zone heading is centred on the second zone slot.
  return {.object = panel,
          .slots = std::move(slots),
          .normalText = kit::label(lvRoot, "normalText", {0, 432}, kit::caption({600, 54}, 34)),
          .specialText = kit::label(lvRoot, "specialText", {kLevelUpPlaces[kSpecialSlot].x, kLowerHeadings},
                                    kit::caption({210, 50}, 34)),
          .zoneText = kit::label(lvRoot, "zoneText", {kLevelUpPlaces[kFirstZoneSlot + 1].x, kLowerHeadings},
                                 kit::caption({500, 50}, 34))};
}

}  // namespace quill
