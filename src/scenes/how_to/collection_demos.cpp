// The pictures of the pages about the gem box and the customize screen.

#include <cmath>

#include "collection/texts/customize_texts.h"
#include "collection/texts/gem_labels.h"
#include "collection/texts/gem_texts.h"
#include "data/gem_ids.h"
#include "data/prices.h"
#include "scenes/customize/organize_view.h"
#include "scenes/dock/dock.h"
#include "scenes/gem_box/treasure_box.h"
#include "scenes/how_to/demo.h"
#include "scenes/how_to/demos.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/texts/customize_texts.h"

namespace quill::demos {
namespace {

/// The gem that the box gives on one page, and that joins the line-up on another.
constexpr int kPrize = gem_id::kHellfire;

TextStyle oneLine(Vec2 box, float size, Colour colour = kit::kPaleGold) {
  return kit::heading(box, size).coloured(colour).unwrapped();
}

// The sway turns the gem inside the holder, which leaves the holder free to be moved and scaled by
// a clip. The period depends on the id, 3.8 seconds for 7 and 4.6 for 9, so that neighbours seldom
// swing in step. changingTheLineUp finds the holder by its name.
GameObject& addGem(GameObject& parent, Vec2 at, float radius, int id) {
  GameObject& holder = parent.addChild("showpiece", at);
  kit::sway(kit::gem(holder, {0, 0}, radius, id).object(),
            {.degrees = 16, .period = 3 + float(id % 5) * 0.4f});
  return holder;
}

void addNewBadge(GameObject& parent, Vec2 at, float size) {
  GameObject& badge = kit::picture(parent, "box/new_badge", at, Vec2(size)).object();
  badge.rotation.z = -12;
  kit::label(badge, "word", {0, 0}, oneLine(size * Vec2(0.7f, 0.34f), size * 0.24f, kit::kIvory),
             gem_labels::kNew);
}

/// The treasure box on its dais, at the foot of the picture.
struct BoxStand {
  static constexpr Vec2 kFeet{0, -315};
  static constexpr float kScale = 0.45f;
  // This comes to -315 + 0.45 * 300 = -180. The beam, the sparks and the gems start from here, in
  // the coordinates of the stage.
  static constexpr Vec2 kMouth{0, kFeet.y + kScale* TreasureBox::kMouthHeight};

  GameObject& object;
  GameObject& hinge;
};

// The object stands 67.5 above the feet and the box is set 67.5 below it again, so the feet stay
// on kFeet while the object given to `demo.tap` has its origin in the body of the box.
BoxStand addBox(Demo& demo) {
  constexpr Vec2 kMiddle{0, 150 * BoxStand::kScale};
  kit::picture(demo.stage, "box/dais", BoxStand::kFeet - Vec2(0, 10), {480, 180});
  GameObject& object = demo.stage.addChild("box", BoxStand::kFeet + kMiddle);
  return {object, addTreasureBox(object, -kMiddle, BoxStand::kScale).hinge};
}

void open(Demo& demo, const BoxStand& box) {
  // Captures the hinge itself, not `box`: gemsOfTheBox passes a temporary BoxStand, which is gone
  // by the time the clip plays. The lid takes 0.4 seconds but the wait is 0.2, so a gem released
  // next leaves while the lid is still swinging.
  demo.clip.tween(0, TreasureBox::kOpenLid, demo.lasting(0.4f, Ease::kOutBack),
                  [&hinge = box.hinge](float degrees) { hinge.rotation.x = degrees; });
  demo.appear(
      kit::light(demo.effect(BoxStand::kMouth), "box/beam", {0, 210}, {520, 480}, withAlpha(kit::kGold, 0.6f))
          .object());
  demo.firework(BoxStand::kMouth, 280);
  demo.wait(0.2f);
}

/// A gem with its stars flies out of the box.
GameObject& release(Demo& demo, int id, Vec2 to, float radius) {
  // The gem is built at its goal, and the clip brings it there from the mouth. There is no wait
  // here, so the caller decides how closely gems follow one another.
  GameObject& gem = addGem(demo.effect({0, 0}), to, radius, id);
  // A radius of 84 gives stars of 37.8; one of 60 would give 27 and is held at 34.
  const float starSize = std::max(radius * 0.45f, 34.f);
  kit::stars(gem, {0, -radius - starSize * 0.7f}, {.count = gemFacts(id).grade, .size = starSize});
  demo.clip.move(gem, BoxStand::kMouth, to, demo.lasting(0.6f)).scale(gem, 0, 1, demo.lasting(0.6f));
  return gem;
}

scoreScript& addPurse(Demo& demo, float scale) {
  scoreScript& coins = kit::coinBalance(demo.stage, "purse", {0, 325});
  coins.object().parent()->scale = Vec3(scale);
  return coins;
}

void retitle(Demo& demo, Text& label, std::string text) {
  // The text is moved into the callback because the label changes when the clip reaches this
  // moment, after this call has returned. It is copied out again, so a clip played twice gives the
  // same result.
  demo.clip.set(demo.now, [&label, text = std::move(text)] { label.text = text; });
}

/// A gem in its gold setting, as the customize screen shows it.
GameObject& addSetting(GameObject& parent, Vec2 at, float size, int id) {
  GameObject& setting = kit::picture(parent, "customize/setting", at, Vec2(size)).object();
  addGem(setting, {0, 0}, size * 0.34f, id);
  return setting;
}

// Faces share one size and centre, so that two can lie on the same button and take turns while the
// button itself stays put for the taps.
GameObject& addPriceButton(GameObject& parent, const Sprite& ground, const Localized& label,
                           std::string price) {
  GameObject& face = kit::picture(parent, ground, {0, 0}, {400, 170}).object();
  kit::label(face, "label", {0, 37}, oneLine({340, 76}, 50, kit::kIvory), label);
  kit::picture(face, "ui/coin", {-92, -35}, Vec2(64));
  kit::label(face, "price", {36, -35}, oneLine({190, 80}, 60), std::move(price));
  return face;
}

}  // namespace

void savingForABox(Demo& demo) {
  scoreScript& coins = addPurse(demo, 1.2f);
  const BoxStand box = addBox(demo);
  demo.count(coins, {.from = 7400, .to = kGemBoxPrice, .seconds = 1.2f});
  // This lasts as long as the count, so the sparks meet a purse that has just reached the price.
  demo.wait(1.2f);
  demo.firework(coins.object().parent()->position, 260);
  demo.wait(0.4f);
  demo.tap(box.object);
  open(demo, box);
  GameObject& prize = release(demo, kPrize, {0, 152}, 84);
  addNewBadge(prize, {165, 45}, 156);
  demo.wait(1.2f);
}

void gemsOfTheBox(Demo& demo) {
  struct Find {
    int id;
    Vec2 at;
  };
  constexpr Find kFinds[] = {{11, {-335, -110}}, {7, {-320, 100}},   {15, {-215, 290}},
                             {12, {0, 320}},     {204, {215, 290}},  {9, {320, 100}},
                             {1, {335, -110}},   {203, {-105, 140}}, {101, {105, 140}}};
  open(demo, addBox(demo));
  // Gems set off 0.18 seconds apart and fly for 0.6, so up to four are in the air together. The
  // last one lands 0.42 seconds into the closing wait, which leaves about two seconds to look at
  // the whole collection.
  for (const Find& find : kFinds) {
    release(demo, find.id, find.at, 60);
    demo.wait(0.18f);
  }
  demo.wait(2.5f);
}

void rankingUp(Demo& demo) {
  constexpr int kTopRank = 10;
  constexpr Vec2 kOwned{0, 215};
  kit::rays(demo.stage, kOwned, 300, withAlpha(kit::kIce, 0.35f));
  GameObject& owned = addSetting(demo.stage, kOwned, 290, gem_id::kSapphire);

  GameObject& plate = kit::plate(demo.stage, "rankPlate", {0, -40}, {680, 170});
  kit::label(plate, "word", {-130, 30}, oneLine({340, 80}, 54), gem_labels::kSkillRank);
  Text& rank =
      kit::label(plate, "rank", {185, 30}, oneLine({240, 90}, 66, kit::kIvory).leftToRight(), "1/10");
  Image& bar = kit::gauge(plate, "gauge", {0, -42}, {580, 30}, kit::kGold);
  bar.fillAmount = 1.f / kTopRank;

  GameObject& score = kit::picture(demo.stage, "title/score_bonus", {-190, -255}, Vec2(190)).object();
  GameObject& skill = kit::picture(demo.stage, skillIcon(gem_id::kSapphire), {130, -255}, Vec2(170)).object();
  for (GameObject* gain : {&score, &skill})
    kit::bob(kit::picture(*gain, "hud/boost", {125, -30}, Vec2(76)).object(), {.height = 16, .period = 0.8f});

  // The first is slow enough to be understood, and the rest hurry.
  for (int next = 2; next <= kTopRank; ++next) {
    const float flight = next == 2 ? 0.6f : 0.3f;
    const Vec2 from = kOwned + Vec2(next % 2 == 0 ? 310 : -310, 0);
    GameObject& twin = addGem(demo.effect({0, 0}), from, 80, gem_id::kSapphire);
    demo.appear(twin);
    if (next == 2) demo.wait(0.7f);
    // The twin is hidden as it reaches the owned gem, a time reckoned before the wait moves
    // `demo.now` on. The sparks, the bumps and the new rank then start from that same moment.
    demo.clip.move(twin, from, kOwned, demo.lasting(flight, Ease::kIn)).hide(twin, demo.now + flight);
    demo.wait(flight);
    demo.firework(kOwned, 200, kit::kIce);
    for (GameObject* gain : {&owned, &rank.object(), &score, &skill}) demo.bump(*gain);
    retitle(demo, rank, std::to_string(next) + "/10");
    // Rank 2 takes the bar from 0.1 to 0.2. The tween's 0.2 seconds fit inside the next flight of
    // 0.3, so two tweens do not pull at the bar together.
    demo.clip.tween(float(next - 1) / kTopRank, float(next) / kTopRank, demo.lasting(0.2f),
                    [&bar](float share) { bar.fillAmount = share; });
    if (next == 2) demo.wait(0.7f);
  }
}

void wayToCustomize(Demo& demo) {
  GameObject& found = addGem(demo.stage, {-190, 215}, 95, kPrize);
  addNewBadge(found, {-105, 80}, 156);
  GameObject& capped = addSetting(demo.stage, {190, 215}, 260, gem_id::kEmerald);
  kit::picture(capped, "customize/chains", {0, 0}, Vec2(260));
  demo.appear(found);
  demo.wait(0.3f);
  demo.appear(capped);
  demo.wait(0.4f);

  for (const float side : {-1.f, 1.f}) {
    GameObject& arrow = kit::picture(demo.stage, "box/arrow", {side * 120, 10}, {112, 80}).object();
    // Gives -55 and -125 degrees, mirror images on either side of straight down at -90.
    arrow.rotation.z = -90 - side * 35;
    demo.appear(arrow);
  }
  // The glow sits 26 * 1.5 = 39 above the button's origin, at about -161, which is where the
  // sparks at the end burst.
  GameObject& button = demo.stage.addChild("button", {0, -200});
  button.scale = Vec3(1.5f);
  kit::blink(kit::light(button, "fx/glow", {0, 26}, Vec2(380), kit::kGold).object(),
             {.lowestAlpha = 0.3f, .period = 1.2f});
  drawDockButton(button, Destination::kCustomize);
  demo.wait(0.8f);
  demo.tap(button);
  demo.firework({0, -160}, 260);
}

void payingForLevels(Demo& demo) {
  constexpr Vec2 kGemAt{0, 105};
  constexpr float kCoins = 5000;
  constexpr int kLevelPrice = 900;
  constexpr int kCapPrice = 1000;
  scoreScript& coins = addPurse(demo, 1.1f);
  kit::plate(demo.stage, "card", {0, -65}, {480, 640});
  GameObject& gem = addSetting(demo.stage, kGemAt, 260, gem_id::kEmerald);
  GameObject& chains = kit::picture(gem, "customize/chains", {0, 0}, Vec2(260)).object();
  kit::label(demo.stage, "word", {-100, -90}, oneLine({230, 90}, 58, kit::kIvory).aligned(Align::kRight),
             gem_labels::kLevel);
  Text& level = kit::label(demo.stage, "level", {80, -90}, oneLine({120, 100}, 76), "9");
  GameObject& button = demo.stage.addChild("button", {0, -260});
  GameObject& levelUp =
      addPriceButton(button, "customize/button_level", customize::kLevelUp, std::to_string(kLevelPrice));
  GameObject& breakCap =
      addPriceButton(button, "customize/button_cap", customize::kBreakCap, std::to_string(kCapPrice));

  demo.wait(0.5f);
  demo.tap(button);
  demo.count(coins, {.from = kCoins, .to = kCoins - kLevelPrice, .seconds = 0.6f});
  demo.firework(kGemAt, 240, kit::kMint);
  retitle(demo, level, "10");
  demo.bump(level.object());
  demo.wait(0.7f);
  // Level 10 is the cap in this scene: the chains close in from 1.9 times their size, and at the
  // same moment the price of breaking the cap replaces the price of a level.
  demo.clip.fade(chains, 0, 1, demo.lasting(0.15f)).scale(chains, 1.9f, 1, demo.lasting(0.25f, Ease::kIn));
  demo.vanish(levelUp);
  demo.appear(breakCap);

  demo.wait(1.1f);
  demo.tap(button);
  // Starts at the 4100 where the first count stopped and ends at 3100; a change to one count must
  // be carried into the other.
  demo.count(coins, {.from = kCoins - kLevelPrice, .to = kCoins - kLevelPrice - kCapPrice, .seconds = 0.6f});
  demo.firework(kGemAt, 400);
  demo.clip.fade(chains, 1, 0, demo.lasting(0.4f)).scale(chains, 1, 2, demo.lasting(0.4f));
  demo.bump(gem);
  demo.vanish(breakCap);
  // The next level costs 1000 as well, so kCapPrice serves on this level button too.
  demo.appear(
      addPriceButton(button, "customize/button_level", customize::kLevelUp, std::to_string(kCapPrice)));
}

void changingTheLineUp(Demo& demo) {
  constexpr std::array<Vec2, kNormalSlotCount> kSlots{
      {{-270, 290}, {-90, 290}, {90, 290}, {270, 290}, {-180, 130}, {0, 130}, {180, 130}}};
  constexpr std::size_t kChanged = 5;
  std::vector<Ref<GameObject>> slots;
  slots.reserve(kSlots.size());
  // The size is read before the new element goes in, so the slots get the gem ids 0 to 6 in order.
  for (const Vec2 at : kSlots) slots.emplace_back(addSetting(demo.stage, at, 168, int(slots.size())));

  GameObject& tile = kit::plate(demo.stage, "tile", {0, -190}, {580, 200});
  kit::picture(tile, "customize/swap", {-180, 0}, Vec2(160));
  kit::gem(tile, {-217, 32}, 32, gem_id::kRuby);
  kit::gem(tile, {-143, -32}, 32, gem_id::kSapphire);
  kit::label(tile, "label", {90, 0}, oneLine({340, 90}, 62), customize::kOrganize);
  demo.wait(0.4f);
  demo.tap(tile);
  demo.vanish(tile);

  struct Cell {
    float x;
    int id;
  };
  const auto addCell = [&demo](Cell at) -> GameObject& {
    const auto x = at.x;
    const auto id = at.id;
    GameObject& cell = kit::plate(demo.stage, "cell", {x, -190}, {230, 270});
    addGem(cell, {0, 28}, 68, id);
    kit::stars(cell, {0, -84}, {.count = gemFacts(id).grade, .size = 42});
    demo.appear(cell);
    return cell;
  };
  addCell({.x = -260, .id = 7});
  addCell({.x = 260, .id = 9});
  GameObject& prize = addCell({.x = 0, .id = kPrize});
  customize::addNewRibbon(prize, {48, 108});
  demo.wait(0.7f);

  GameObject& slot = *slots.at(kChanged);
  demo.tap(slot);
  // Slots and cells are direct children of the stage, so their positions serve unchanged for
  // effects and flights.
  GameObject& marker = demo.effect(slot.position);
  kit::spin(kit::picture(marker, "customize/marker", {0, 0}, Vec2(210)).object(), -7);
  demo.wait(0.5f);
  demo.tap(prize);
  // A copy makes the flight and stays as the slot's new gem, while the cell keeps its own. Its
  // radius of 57 matches the gem in a setting of 168, which is 168 * 0.34.
  GameObject& flying = addGem(demo.effect({0, 0}), prize.position, 57, kPrize);
  demo.clip.move(flying, prize.position, slot.position, demo.lasting(0.5f, Ease::kInOut));
  // This is 0.1 seconds short of the flight, so the old gem starts to give way just before the
  // newcomer lands. The gold setting stays, since it is the "showpiece" inside it that vanishes.
  demo.wait(0.4f);
  demo.vanish(slot.descendant("showpiece"));
  demo.vanish(marker);
  demo.firework(slot.position, 200);
  demo.wait(0.4f);
}

}  // namespace quill::demos
