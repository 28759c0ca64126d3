// The pictures of the pages about the game itself.

#include <fmt/core.h>

#include "collection/texts/gem_texts.h"
#include "data/gem_ids.h"
#include "scenes/how_to/demo_field.h"
#include "scenes/how_to/demos.h"
#include "scenes/how_to/how_to_pictures.h"
#include "scenes/kit/drivers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/banner.h"
#include "scenes/texts/play_texts.h"

namespace quill::demos {
namespace {

using Cells = DemoField::Cells;

// A button of 190 reaches up to -170 here, while the lowest gems of `highField` come down to about
// -148.
constexpr Vec2 kRightButtonAt{310, -265};
constexpr Vec2 kLeftButtonAt{-kRightButtonAt.x, kRightButtonAt.y};

/// A smaller field, with room for the buttons below it or a read-out above it.
DemoField highField(Demo& demo) { return DemoField(demo, {0, 95}, 52); }
DemoField lowField(Demo& demo) { return DemoField(demo, {0, -75}, 54); }

void play(DemoField& field, const Cells& chain) {
  field.trace(chain);
  field.merge(chain);
}

/// Merges a chain of rubies and lets its fuse burn down. Returns the merged gem.
std::size_t ripen(Demo& demo, DemoField& field, const Cells& chain) {
  constexpr float kFuse = 1;
  field.put(chain, gem_id::kRuby);
  play(field, chain);
  // `burnFuse` takes no time itself, so the wait has to be as long as the fuse for the caller's
  // burst to come when the ring runs out.
  field.burnFuse(chain.back(), {.seconds = kFuse});
  demo.wait(kFuse);
  return chain.back();
}

struct Points {
  float points;
  /// The font size of the numerals.
  float size;
};

void popScore(Demo& demo, Vec2 at, Points shown) {
  const auto points = shown.points;
  const auto size = shown.size;
  GameObject& popUp = demo.effect(at);
  scoreScript& number =
      kit::number(popUp, "points", {0, 0}, {.size = size, .width = 700, .colour = kit::kPaleGold});
  // Nothing is counted here: `count` keeps writing the same value for 0.1 seconds, which outlasts
  // the display's reset to 0 when it is switched on.
  demo.count(number, {.from = points, .to = points, .seconds = 0.1f});
  demo.appear(popUp);
  demo.clip.move(popUp, at, at + Vec2(0, 50), demo.lasting(1.5f));
}

/// Must come before the field, which lies over it.
GameObject& addZoneSky(Demo& demo) {
  // The pattern is drawn in the units of the real field.
  constexpr float kUnit = 140;
  // Shared by the image that draws with it and the component that drives it.
  const auto material = std::make_shared<Material>(Material{.shader = "fractal"});
  GameObject& sky = demo.stage.addChild("zoneSky");
  sky.scale = Vec3(kUnit);
  sky.add<Image>({.size = kHowToPictureSize / kUnit, .material = material});
  sky.add<controlMandelbrot>(material).maxShape = 1;
  return sky;
}

// The quotients for cells 0 to 4 are 0, 2, 5, 7 and 10. Steps of 2 and 3 keep gems side by side
// different as long as there are more than three slots.
int zoneGemOf(std::size_t cell) { return kFirstZoneGemId + int(cell * 5 / 2) % kZoneSlotCount; }

// `cell` holds the gem that opens the zone. It bursts first, so `all` leaves it out when the
// others turn into zone gems, and `settle` closes the gap.
void enterZone(Demo& demo, DemoField& field, GameObject& sky, std::size_t cell) {
  demo.firework(field.place(cell), 460, kit::kViolet);
  field.burst(cell);
  // Takes effect at once and not at `now`; without it the sky would be there from the start of the
  // take, as it is in `zoneScores`.
  sky.setActive(false);
  demo.clip.show(sky, demo.now).fade(sky, 0, 1, demo.lasting(0.4f));
  const Banner banner(demo.effect({0, 0}), "zone", {0, 0}, texts::kZoneBanner, kit::kZonePink);
  banner.object().order = 1;
  banner.open(demo.clip, demo.now + 0.2f);
  demo.wait(0.3f);
  for (const std::size_t other : field.all()) field.turnInto(other, zoneGemOf(other));
  field.settle();
  demo.wait(0.6f);
}

// The button is a direct child of the stage, as `Demo::tap` needs it, because that sends the hand
// to the button's own position.
GameObject& addRoundButton(Demo& demo, Vec2 at, const Sprite& icon) {
  constexpr float kSize = 190;
  GameObject& button = demo.stage.addChild("button", at);
  kit::blink(kit::light(button, "fx/glow", {0, 0}, Vec2(kSize * 2.2f), kit::kGold).object(),
             {.lowestAlpha = 0.3f, .period = 1.2f});
  kit::picture(button, "ui/disc", {0, 0}, Vec2(kSize));
  kit::picture(button, "hud/dial", {0, 0}, Vec2(kSize * 0.86f), withAlpha(kit::kGold, 0.4f));
  kit::picture(button, icon, {0, 0}, Vec2(kSize * 0.66f));
  return button;
}

// The sway sits on the gem and not on the returned object, which callers are free to move or fade.
GameObject& addHeldItem(GameObject& parent, Vec2 at) {
  GameObject& item = parent.addChild("item", at);
  kit::rays(item, {0, 0}, 160, withAlpha(kit::kPaleGold, 0.55f));
  kit::sway(kit::gem(item, {0, 0}, 56, gem_id::kRuby).object(), {.degrees = 16, .period = 3.5f});
  return item;
}

}  // namespace

void tracing(Demo& demo) {
  DemoField field(demo);
  // Each of these cells lies next to the one before. The deal has no rubies of its own, so these
  // four are the only gems that stay bright during the trace.
  const Cells chain{10, 5, 6, 12};
  field.put(chain, gem_id::kRuby);
  demo.wait(0.3f);
  play(field, chain);
}

void burstOfThree(Demo& demo) {
  constexpr std::size_t kMerged = 11;
  constexpr std::size_t kOneMore = 12;
  DemoField field(demo);
  field.put({4, 5, kMerged, kOneMore}, gem_id::kRuby);
  play(field, {4, 5, kMerged});
  // The finger lands on the gem 1.0 seconds after this, 0.6 of waiting and 0.4 of reaching, when
  // the fuse still has 0.2 to go.
  field.burnFuse(kMerged, {.seconds = 1.2f, .left = 0.4f});
  demo.wait(0.6f);
  play(field, {kMerged, kOneMore});
  field.burnFuse(kOneMore, {.seconds = 2});
  demo.wait(2);
  field.burst(kOneMore);
  popScore(demo, field.place(kOneMore), {.points = 1200, .size = 90});
}

void skillOfFive(Demo& demo) {
  DemoField field(demo);
  const std::size_t merged = ripen(demo, field, {9, 4, 5, 6, 12});
  field.explode(merged);
  demo.wait(0.3f);
  GameObject& skill = demo.effect(field.place(merged));
  kit::rays(skill, {0, 0}, 260, withAlpha(kit::kGold, 0.6f));
  kit::picture(skill, skillIcon(gem_id::kRuby), {0, 0}, Vec2(220));
  demo.appear(skill);
  demo.wait(0.4f);
}

void diamondOfSeven(Demo& demo) {
  // Made before the field to lie under the gems. Its place is known only once the merged gem has
  // settled, so it is set further down.
  GameObject& rays = kit::rays(demo.stage, {0, 0}, 330, kit::kIce);
  DemoField field(demo);
  const std::size_t merged = ripen(demo, field, {15, 10, 5, 6, 7, 13, 12});
  field.explode(merged);
  demo.wait(0.4f);
  // The explosion took the merged gem too; this brings it back as a single diamond in the same
  // place.
  field.turnInto(merged, gem_id::kDiamond);
  rays.position = Vec3(field.place(merged), 0);
  demo.appear(rays);
  demo.wait(0.8f);
}

void zoneOfTwelve(Demo& demo) {
  GameObject& sky = addZoneSky(demo);
  DemoField field(demo);
  enterZone(demo, field, sky, ripen(demo, field, {4, 5, 6, 7, 8, 13, 18, 17, 16, 10, 11, 12}));
}

void zoneScores(Demo& demo) {
  constexpr float kBefore = 128'460;
  constexpr float kPoints = 96'000;
  addZoneSky(demo);
  DemoField field = lowField(demo);
  for (const std::size_t cell : field.all()) field.put({cell}, zoneGemOf(cell));
  GameObject& plate = kit::plate(demo.stage, "scorePlate", {0, 320}, {500, 126});
  scoreScript& score =
      kit::number(plate, "points", {0, 0}, {.size = 88, .width = 420, .colour = kit::kIvory});

  const Cells chain{15, 16, 11, 6, 7, 13, 12};
  field.put(chain, kFirstZoneGemId + 2);
  play(field, chain);
  field.explode(chain.back());
  popScore(demo, field.place(chain.back()), {.points = kPoints, .size = 150});
  // The plate shows 128,460 from the first frame, as `count` also fills the time before `now`, and
  // ends at 224,460.
  demo.count(score, {.from = kBefore, .to = kBefore + kPoints, .seconds = 1});
  demo.bump(plate);
  demo.wait(0.8f);
}

void shuffleButton(Demo& demo) {
  DemoField field = highField(demo);
  // The shuffle takes these three to the places of cells 19, 3 and 11.
  field.put({2, 10, 18}, gem_id::kRuby);
  GameObject& button = addRoundButton(demo, kLeftButtonAt, "hud/shake");
  demo.wait(0.4f);
  demo.tap(button);
  field.shuffle();
}

void runningClock(Demo& demo) {
  constexpr float kGameTime = 24;
  DemoField field = lowField(demo);
  GameObject& clock = demo.stage.addChild("clock", {0, 320});
  GameObject& aura = kit::light(clock, "fx/glow", {0, 0}, {820, 320}, kit::kIce).object();
  kit::pill(clock, "plate", {0, 0}, {400, 124});
  GameObject& hourglass = kit::picture(clock, "hud/hourglass", {-130, 0}, {58, 72}).object();
  const TextStyle figures = kit::heading({260, 110}, 84).coloured(kit::kIce).leftToRight();
  Text& seconds = kit::label(clock, "seconds", {36, 2}, figures);

  const Cells chain{9, 10, 5, 6, 12};
  field.put(chain, gem_id::kRuby);
  demo.wait(0.6f);
  const float touched = demo.now + Demo::kReachTime;
  play(field, chain);
  // Ends where the gems begin to settle, which is known only after `play`. Five gems take 1.12
  // seconds of drawing, 0.2 of lifting and 0.48 of merging, so the clock goes from 24.00 to 22.20.
  const Span running{touched, demo.now - DemoField::kSettleTime, Ease::kLinear};
  demo.clip
      .tween(kGameTime, kGameTime - (running.end - running.start), running,
             [&seconds](float left) { seconds.text = fmt::format("{:.2f}", left); })
      .turn(hourglass, 0, -1080, running)
      .fade(aura, 0, 1, {running.start, running.start + 0.15f})
      .fade(aura, 1, 0, {running.end, running.end + 0.15f});
}

void diamondCircle(Demo& demo) {
  DemoField field(demo);
  field.put({10}, gem_id::kDiamond);
  demo.wait(0.3f);
  play(field, {10, 5, 6, 7, 13, 18, 17, 11});
}

void diamondAndOneGem(Demo& demo) {
  constexpr std::size_t kCell = 11;
  const Cells rubies{12, 3, 1, 4, 15, 21, 23, 14};
  DemoField field(demo);
  field.put({kCell}, gem_id::kDiamond);
  field.put(rubies, gem_id::kRuby);
  demo.wait(0.3f);
  // Only traced and not merged, so the gems stay in their cells and the rings below land on the
  // rubies.
  field.trace({kCell, rubies.front()});
  field.burst(kCell);
  for (const std::size_t cell : rubies) {
    demo.bump(field.gem(cell));
    kit::shockRing(demo.effect(field.place(cell)), {.radius = 130, .colour = kit::kIvory});
  }
  demo.wait(0.6f);
  for (const std::size_t cell : rubies) {
    field.burst(cell);
    demo.wait(0.09f);
  }
}

void threeDiamonds(Demo& demo) {
  GameObject& sky = addZoneSky(demo);
  DemoField field(demo);
  field.put({10, 11, 12}, gem_id::kDiamond);
  play(field, {10, 11});
  // Starts from the pair in 11, so the gem in 12 ends up with 3.
  play(field, {11, 12});
  demo.wait(0.6f);
  enterZone(demo, field, sky, 12);
}

void mixedDiamonds(Demo& demo) {
  DemoField field(demo);
  field.put({10, 12}, gem_id::kDiamond);
  field.put({11}, gem_id::kRuby);
  demo.wait(0.3f);
  play(field, {10, 11, 12});
  field.explode(12);
}

void rawStone(Demo& demo) {
  constexpr std::size_t kCell = 11;
  DemoField field = highField(demo);
  field.put({kCell}, kRawStoneId);
  GameObject& slot = addRoundButton(demo, kRightButtonAt, "hud/socket");
  kit::shockRing(demo.effect(field.place(kCell)), {.radius = 170, .colour = kit::kGold});
  demo.wait(0.6f);
  // `tap` reads the object's position while the script is being written, which is right for a gem
  // that no step has moved yet.
  demo.tap(field.gem(kCell));
  field.burst(kCell);

  // The effect sits at the stage's origin, so that the item moves in the same coordinates as the
  // gem and the button.
  GameObject& item = addHeldItem(demo.effect({0, 0}), field.place(kCell));
  demo.appear(item);
  demo.wait(0.5f);
  demo.clip.move(item, field.place(kCell), kRightButtonAt, demo.lasting(0.7f, Ease::kInBack));
  demo.wait(0.7f);
  demo.firework(kRightButtonAt, 180);
  demo.bump(slot);
}

void usingAnItem(Demo& demo) {
  const Cells rubies{0, 3, 9, 14, 16, 23, 12};
  DemoField field = highField(demo);
  field.put(rubies, gem_id::kRuby);
  GameObject& slot = addRoundButton(demo, kRightButtonAt, "hud/socket");
  GameObject& item = addHeldItem(slot, {0, 0});
  demo.wait(0.4f);
  demo.tap(slot);
  demo.vanish(item);
  demo.firework(kRightButtonAt, 200, kit::kRose);
  demo.wait(0.3f);
  // The seven rubies end up in cell 12, the last one listed, with 7 as its figure.
  field.gather(rubies);
}

}  // namespace quill::demos
