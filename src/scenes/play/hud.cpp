/*
 * Lays out the read-outs and buttons around the field and returns references to the parts that the
 * game's scripts drive. Decoration that depends on a value is wired up here by watching it:
 * callbacks read a number, the clock or the field's flag and move the pictures to match. The clock
 * and field objects are passed in before they carry their scripts, so the callbacks look the
 * scripts up when they run, and both scripts must be in place by then.
 */
#include "scenes/play/hud.h"

#include <algorithm>
#include <cmath>

#include "data/system_script.h"
#include "platform/physics/collider.h"
#include "play/clock/time_script.h"
#include "play/coins/coin_script.h"
#include "play/field/tum_script.h"
#include "play/items/item_script.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/item_templates.h"

namespace quill {
namespace {

constexpr float kTopRow = kit::kTopBand.readoutRow;
constexpr float kClockRow = 728;
constexpr Vec2 kSidePill{236, 92};
/// The pills beside the score reach the page's edges.
constexpr float kSideX = kit::kPageEdge - kSidePill.x / 2;
// Shared by the item button and the goal that items fly to, so the two stay together. The shake
// button takes the same height and the mirrored x.
constexpr Vec2 kRightButton{388, kit::kBottomBand.high};
constexpr float kButtonSize = 228;

// Returns the clip without playing it, so that a caller can add more to it, as the score's plate
// and the clock do with the fade of a glow.
Clip bump(GameObject& object, float peak) { return Clip().scale(object, 1, peak, {0, 0.28f, Ease::kPulse}); }

GameObject& scorePlate(GameObject& bar) {
  GameObject& plate = kit::plate(bar, "scorePlate", {0, kTopRow}, {528, 138});
  GameObject& glow = kit::light(plate, "fx/glow", {0, 0}, {620, 190}, withAlpha(kit::kGold, 0.55f)).object();
  // Starts invisible, as only the clip below lights it: each rise sets it to 1 and lets it fade
  // within 0.45 s.
  glow.alpha = 0;
  scoreScript& score = kit::number(plate, "score", {0, 0}, {.size = 96, .width = 440, .colour = kit::kIvory});
  // Watches the number on display, so the plate jumps when the player sees the score rise.
  kit::playOnRise(plate, bump(score.object(), 1.14f).fade(glow, 1, 0, {0, 0.45f}),
                  [&score] { return float(score.shown()); });
  return score.object();
}

struct LevelPill {
  Text& level;
  Image& gauge;
};

// Mirrors the coin pill on the other side of the score. The text and the gauge are left for the
// caller to fill.
LevelPill levelPill(GameObject& bar) {
  GameObject& pill = kit::pill(bar, "levelPlate", {-kSideX, kTopRow}, kSidePill);
  Text& level = kit::label(pill, "playerLevel", {0, 15}, kit::heading({170, 44}, 32));
  return {.level = level, .gauge = kit::gauge(pill, "levelGauge", {0, -18}, {164, 22})};
}

struct CoinPill {
  GameObject& goal;
  GameObject& count;
};

CoinPill coinPill(GameObject& bar) {
  constexpr Vec2 kCoinAt{-70, 0};
  GameObject& pill = kit::pill(bar, "coinPlate", {kSideX, kTopRow}, kSidePill);
  GameObject& coin = kit::picture(pill, "ui/coin", kCoinAt, Vec2(68)).object();
  scoreScript& count =
      kit::number(pill, "coins", {30, 0}, {.size = 50, .width = 124, .colour = kit::kCoinGold});
  kit::playOnRise(pill, bump(coin, 1.35f), [&count] { return float(count.shown()); });
  // An empty object at the coin's place. The coin itself would be a poor goal, since its scale
  // changes with each bump.
  GameObject& goal = pill.addChild("coinRoot", kCoinAt);
  return {.goal = goal, .count = count.object()};
}

/// The kind of gem that has become more frequent, in a ring that runs out.
BoostGauge::Setup boostBadge(GameObject& bar, std::string name, float x, int gemId, Colour colour) {
  // Glow, disc, ring and gem share this parent, so a single switch shows or hides them together.
  // Each motion is given a picture of its own, which leaves the ring still while its fill shrinks.
  GameObject& badge = bar.addChild(std::move(name), {x, kClockRow - 4});
  kit::pulse(kit::light(badge, "fx/glow", {0, 0}, Vec2(230), withAlpha(colour, 0.5f)).object(),
             {.peakScale = 1.2f, .period = 1});
  kit::picture(badge, "ui/disc", {0, 0}, Vec2(116));
  Image& ring = kit::picture(badge, "hud/boost_ring", {0, 0}, Vec2(104), colour);
  ring.fill = Fill::kClockwiseFromTop;
  kit::sway(kit::gem(badge, {0, 0}, 31, gemId).object(), {.degrees = 18, .period = 3});
  kit::bob(kit::picture(badge, "hud/boost", {44, -38}, Vec2(44)).object(), {.height = 8, .period = 0.8f});
  return {.icon = kit::switchFor(badge), .gage = ring};
}

/// Seconds and two smaller decimals under `digits`, centred on it while there are two integer places.
ClockFace clockFace(GameObject& digits, float pitch, Colour colour, bool hundreds) {
  // For the clock's pitch of 41 the smaller numerals get 31.98 and sit (31.98 - 41) * 0.64, about
  // 5.8 units, lower.
  const float small = pitch * 0.78f;
  // The smaller numerals share the baseline of the larger.
  const float drop = (small - pitch) * 0.64f;
  struct Place {
    /// In pitches of the larger numerals.
    float x;
    float y = 0;
    /// The numeral's own pitch.
    float size;
  };
  const auto place = [&](const char* name, Place at) -> Image& {
    Image& image = kit::picture(digits, "digits/0", {at.x * pitch, at.y}, kit::digitSize(at.size), colour);
    image.object().name = name;
    return image;
  };
  // In pitches, the tens begin at -1.5 - 0.5 = -2 and the last decimal ends at 1.6 + 0.78 / 2 =
  // 1.99, which centres the face on its parent. A hundreds place adds a whole pitch on the left,
  // and the caller has to make up for it.
  kit::picture(digits, "digits/point", {0.22f * pitch, 0}, kit::digitSize(pitch), colour);
  // `timeHand` is null on a face built without hundreds. `buildClockView` may follow the pointer
  // because it asks for them.
  return {.timeHand = hundreds ? &place("timeHand", {.x = -2.5f, .size = pitch}) : nullptr,
          .timeTen = place("timeTen", {.x = -1.5f, .size = pitch}),
          .timeOne = place("timeOne", {.x = -0.5f, .size = pitch}),
          .timePointTen = place("timePointTen", {.x = 0.82f, .y = drop, .size = small}),
          .timePointOne = place("timePointOne", {.x = 1.6f, .y = drop, .size = small}),
          .numImg = kit::digitSprites()};
}

/// A bar that the field slides out of its window, with a spark at its end.
SlidingGauge slidingGauge(GameObject& view, float x, Colour colour) {
  constexpr Vec2 kBar{SlidingGauge::kLength, 26};
  GameObject& track = view.addChild("track", {x, 0});
  track.add<Image>({.sprite = "ui/track", .size = kBar + 8.f, .border = 24});
  Image& bar = kit::picture(track, "ui/bar", {0, 0}, kBar, colour);
  bar.border = 20;
  GameObject& front = track.addChild("front");
  // The field moves only `front`; the bar reads its position each frame. At 0 the bar is full, at
  // half of `kLength` to the left it is half full, and from a whole length on it is empty, where
  // the clamp keeps the fill from going negative.
  kit::everyFrame(track, [&bar, &front] {
    bar.fillAmount = std::max(1 + front.position.x / SlidingGauge::kLength, 0.f);
  });

  // Half a bar to the right of `front`, so the tip stands at the bar's right end when full and at
  // its middle when half full, level with the end of the fill.
  GameObject& tip = front.addChild("tip", {kBar.x / 2, 0});
  kit::light(tip, "fx/glow", {0, 0}, Vec2(130), colour);
  kit::spin(kit::light(tip, "fx/spark", {0, 0}, Vec2(84), kWhite).object(), -2);
  return {.root = kit::switchFor(view), .front = front};
}

kit::Pressable roundButton(GameObject& bar, std::string name, Vec2 at) {
  const kit::Pressable button = kit::pressable(bar, std::move(name), at, Vec2(kButtonSize));
  // The button answers when the finger goes down, without waiting for its release.
  button.button.actsOnPress = true;
  kit::picture(button.face, "ui/disc", {0, 0}, Vec2(kButtonSize));
  kit::picture(button.face, "hud/dial", {0, 0}, Vec2(kButtonSize * 0.86f), withAlpha(kit::kGold, 0.4f));
  return button;
}

}  // namespace

TopBar buildTopBar(GameObject& page) {
  // The badges flank the clock in its row. A disc 116 wide at 272 begins at 214, clear of the
  // clock's plate, which ends at 168, as long as the parents of both share an origin.
  constexpr float kBadgeX = 272;
  GameObject& bar = page.addChild("topBar");
  GameObject& score = scorePlate(bar);
  const LevelPill level = levelPill(bar);
  const CoinPill coins = coinPill(bar);
  return {.object = bar,
          .score = score,
          .levelText = level.level,
          .levelGage = level.gauge,
          .coinRoot = coins.goal,
          .coinCount = coins.count,
          .dia = boostBadge(bar, "diamondBoost", -kBadgeX, kFirstSpecialGemId, kit::kIce),
          .gemStone = boostBadge(bar, "stoneBoost", kBadgeX, kRawStoneId, kit::kGold)};
}

ClockView buildClockView(GameObject& parent, GameObject& clock) {
  constexpr float kPitch = 41;
  constexpr float kDigitsX = 30;
  // Fetches the script on each call, because `clock` does not carry it yet while the view is
  // built.
  const auto seconds = [&clock] { return clock.get<timeScript>().nowTime; };

  GameObject& view = parent.addChild("clockView", {0, kClockRow});
  GameObject& running = view.addChild("running");
  Image& aura = kit::light(running, "fx/glow", {0, 0}, {620, 260}, kit::kIce);
  // The blink works on the object, whereas the callback below sets the image's colour, so neither
  // overwrites the other.
  kit::blink(aura.object(), {.lowestAlpha = 0.55f, .period = 0.5f});
  GameObject& timeEff = kit::switchFor(running, 0.12f);

  GameObject& pill = kit::pill(view, "clockPlate", {0, 0}, {336, 104});
  GameObject& gain = kit::light(pill, "fx/glow", {0, 0}, {560, 220}, kit::kMint).object();
  gain.alpha = 0;
  // The time runs down in play, so a rise means that seconds were gained.
  kit::playOnRise(pill, bump(pill, 1.18f).fade(gain, 1, 0, {0, 0.7f}), seconds);
  GameObject& hourglass = kit::picture(pill, "hud/hourglass", {-112, 0}, {48, 60}).object();
  GameObject& digits = pill.addChild("digits", {kDigitsX, 0});
  const ClockFace face = clockFace(digits, kPitch, kit::kIce, true);

  // A plain `=` would copy the objects that these references name, hence the explicit `&`.
  // `seconds` and `face` are locals of this function and have to be copied.
  kit::everyFrame(view, [=, &aura, &digits, &hourglass, &timeEff] {
    const Colour colour = seconds() <= timeScript::kCountdownFrom ? kit::kRose : kit::kIce;
    aura.colour = withAlpha(colour, 0.7f);
    // Covers the decimal point as well as the numerals. Every child of `digits` must therefore
    // have an `Image`.
    for (const auto& glyph : digits.children()) glyph->get<Image>().colour = colour;
    // The ones always count, the tens and hundreds while they are in use. One place puts the
    // digits at 30 - 20.5 = 9.5, two at 30 and three at 50.5, so the visible part stays in the
    // middle.
    const int places = 1 + int(face.timeTen->running()) + int(face.timeHand->running());
    digits.position.x = kDigitsX + float(places - 2) * kPitch / 2;

    // The glass turns while time runs, and otherwise finishes its turn and stands.
    constexpr float kDegreesPerFrame = 10;
    float& angle = hourglass.rotation.z;
    // The angle runs from 0 down to -350, and the next step gives -360, which `fmod` turns into a
    // zero, so the glass stops upright after 36 frames. This relies on a step that divides 360:
    // with 7 the angle would pass from -357 to -4 and miss the zero.
    if (timeEff.activeSelf() || angle != 0) angle = std::fmod(angle - kDegreesPerFrame, 360.f);
  });
  return {.object = view, .face = face, .timeEff = timeEff};
}

ModeGauges buildModeGauges(GameObject& page, GameObject& field) {
  GameObject& gauges = page.addChild("modeGauges");
  // The flag is read through the field at each check, as its script is added later. The fade
  // covers both gauges, whether or not they are switched on themselves.
  kit::fadeWith(gauges, 0.25f, [&field] { return !field.get<tumScript>().endFlag; });

  GameObject& zone = gauges.addChild("zoneGauge", {0, 618});
  kit::blink(kit::light(zone, "fx/glow", {0, 0}, {1200, 200}, withAlpha(kit::kZonePink, 0.5f)).object(),
             {.lowestAlpha = 0.5f, .period = 0.9f});
  kit::pill(zone, "plate", {0, 0}, {810, 76});

  GameObject& black = gauges.addChild("blackGauge", {0, -622});
  kit::pill(black, "plate", {0, 0}, {730, 76});
  kit::pulse(kit::picture(black, "hud/eclipse", {-322, 0}, Vec2(116)).object(),
             {.peakScale = 1.15f, .period = 1});

  // The bars stand off centre to leave room on their plates: for the time at the right of the
  // zone's, for the eclipse at the left of the other. The switch of the zone's gauge also covers
  // its time, which is a child of the same object.
  return {.zone = slidingGauge(zone, -72, kit::kZonePink),
          .zoneTimer = clockFace(zone.addChild("zoneTime", {312, 0}), 29, kit::kIvory, false),
          .black = slidingGauge(black, 34, kit::kViolet)};
}

BottomBar buildBottomBar(GameObject& page) {
  GameObject& bar = page.addChild("bottomBar");
  const Vec2 left{-kRightButton.x, kRightButton.y};
  const kit::Pressable shake = roundButton(bar, "shake", left);
  GameObject& icon = kit::picture(shake.face, "hud/shake", {0, 0}, Vec2(150)).object();

  const kit::Pressable item = roundButton(bar, "itemSlot", kRightButton);
  kit::picture(item.face, "hud/socket", {0, 0}, Vec2(150));
  GameObject& held = item.face.addChild("heldItem");
  kit::rays(held, {0, 0}, 190, withAlpha(kit::kPaleGold, 0.55f));
  // Arrival, heartbeat and sway sit on three nested objects. The first two both set a scale and
  // would overwrite each other on one object.
  GameObject& beating = held.addChild("beating");
  kit::pulse(beating, {.peakScale = 1.08f, .period = 1.1f});
  GemView& gem = itemGem(beating, {0, 0}, 68);
  kit::sway(gem.object(), {.degrees = 16, .period = 3.5f});
  kit::glitter(held, {0, 0}, {.area = {150, 150}, .starSize = 64, .perSecond = 3});
  playOnEnable(held, Clip().scale(held, 1.7f, 1, {0, 0.35f, Ease::kOutBack}));
  // The slot starts empty. Switching `held` on later plays the clip above, so an arriving item
  // shrinks into place from 1.7 times its size.
  held.setActive(false);

  // Items fly to where the slot comes to rest, also while the bar is still sliding in.
  GameObject& goal = page.addChild("itemRoot", kRightButton);
  goal.add<Collider>({.role = ColliderRole::kTrigger, .radius = 60});
  goal.add<ItemDrawScript>();

  // `shakeRoot` belongs to the bar and slides with it, unlike `itemRoot`, which is fixed to the
  // page.
  return {.object = bar,
          .shake = shake.button,
          .shakeIcon = icon,
          .shakeRoot = bar.addChild("shakeRoot", left),
          .item = item.button,
          .ItemObj = held,
          .itemGem = gem,
          .itemRoot = goal};
}

}  // namespace quill
