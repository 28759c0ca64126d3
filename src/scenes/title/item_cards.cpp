/*
 * Builds the row of three cards for the items bought before a game, and the title's sounds for
 * them. Each card is a button with a plate, a content group and a mark for the choice; its own
 * animator moves it between dim, ready and chosen as "On" and "Flag" change. Taps go to the one
 * ItemButtonScript on the row, which must be there before a card is added. The title's animator
 * answers separately, by the names in PreGameItems::kItems.
 */
#include "scenes/title/item_cards.h"

#include <cmath>

#include "data/prices.h"
#include "menus/title/item_button_script.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

constexpr Vec2 kCardSize{300, 300};
constexpr float kCardPitch = 320;

/// The `step`th of `steps` places that are spread evenly round a circle, clockwise from the top.
struct Spoke {
  float radius;
  int step;
  int steps;
};

// Sine gives x and cosine y, so step 0 is at the top: with radius 37 and 5 steps, step 0 is (0,
// 37) and step 1, at 72 degrees, about (35.2, 11.4). `steps` must not be 0, since the angle is
// divided by it.
Vec2 onCircle(Spoke spoke) {
  const auto radius = spoke.radius;
  const auto step = spoke.step;
  const auto steps = spoke.steps;
  const float angle = 2 * kPi * float(step) / float(steps);
  return radius * Vec2(std::sin(angle), std::cos(angle));
}

/// Five gems and a plus.
void drawMoreGems(GameObject& icon) {
  for (int id = 0; id < 5; ++id) kit::gem(icon, onCircle({.radius = 37, .step = id, .steps = 5}), 22, id);
  kit::picture(icon, "title/more", {66, -24}, Vec2(48));
}

/// Six colours in a ring, and the seventh sent away.
void drawFewerColours(GameObject& icon) {
  // Both the number of gems in the ring, ids 0 to 5, and the id of the seventh. The ring is
  // shifted 18 to the left to make room for that one.
  constexpr int kSentAway = 6;
  for (int id = 0; id < kSentAway; ++id)
    kit::gem(icon, onCircle({.radius = 38, .step = id, .steps = kSentAway}) - Vec2(18, 0), 18, id);
  kit::gem(icon, {66, 20}, 20, kSentAway).object().alpha = 0.45f;
  kit::picture(icon, "title/fewer", {66, -24}, Vec2(48));
}

void drawScoreBonus(GameObject& icon) { kit::picture(icon, "title/score_bonus", {0, 2}, Vec2(128)); }

void addPrice(GameObject& face, Vec2 at) {
  kit::picture(face, "ui/coin", at + Vec2(-62, 0), Vec2(40));
  kit::fixNumber(
      kit::number(face, "price", at + Vec2(20, 0), {.size = 38, .width = 140, .colour = kit::kGold}),
      kPreGameItemPrice);
}

/// A card is dim while it cannot be paid for, and framed and ticked while it is chosen.
void addStates(GameObject& button, GameObject& content, GameObject& icon, GameObject& chosen) {
  constexpr float kDim = 0.45f;
  constexpr Span kChange{0, 0.2f};
  chosen.alpha = 0;
  auto& animator = button.add<Animator>();
  animator.state("dim", Clip().fade(content, kDim, kDim, kChange).fade(chosen, 0, 0, kChange));
  // Before "dimming", so that it wins when the choice takes the last coins.
  animator
      .state("chosen", Clip()
                           .fade(content, 1, 1, kChange)
                           .fade(chosen, 0, 1, kChange)
                           .scale(icon, 1, 1.25f, {0, 0.4f, Ease::kPulse}))
      .when("On", true, {"dim", "dimming", "offered", "ready", "dropped"});
  animator.state("dimming", Clip().fade(content, 1, kDim, kChange)).when("Flag", false, {"offered", "ready"});
  animator.state("offered", Clip().fade(content, kDim, 1, kChange)).when("Flag", true, {"dim", "dimming"});
  // The one way out of "chosen": while "On" holds, a false "Flag" does not dim the card. Once let
  // go, it goes on to "ready", and from there "dimming" can start if the coins are short.
  animator.state("dropped", Clip().fade(chosen, 1, 0, kChange)).when("On", false, {"chosen"}).then("ready");
  animator.state("ready");
}

struct Card {
  GameObject& button;
  Text& text;
};

// `item` counts from 0 and picks both the entry in kItems, whose trigger names the button, and the
// place: 0, 1 and 2 lie at x = -320, 0 and 320.
Card addCard(GameObject& row, std::size_t item, void (*draw)(GameObject&), void (ItemButtonScript::*tap)()) {
  const kit::Pressable card = kit::pressable(row, PreGameItems::kItems.at(item).trigger,
                                             {kCardPitch * (float(item) - 1), 0}, kCardSize);
  card.button.onTap(row.get<ItemButtonScript>(), tap);
  kit::plate(card.face, "plate", {0, 0}, kCardSize);

  GameObject& chosen = card.face.addChild("chosen");
  kit::picture(chosen, "title/chosen", {0, 0}, kCardSize + 30.f);
  kit::picture(chosen, "online/tick", {-112, 112}, Vec2(60));

  // Kept apart from the plate and the mark, so that fading it dims neither.
  GameObject& content = card.face.addChild("content");
  GameObject& icon = content.addChild("icon", {0, 76});
  draw(icon);
  Text& text = kit::label(content, "text", {0, -35}, kit::body({268, 92}, 32));
  addPrice(content, {0, -112});
  addStates(card.object, content, icon, chosen);
  return {card.object, text};
}

}  // namespace

ItemCards addItemCards(GameObject& parent, Vec2 at, GameObject& titleRoot) {
  GameObject& row = parent.addChild("items", at);
  row.add<ItemButtonScript>(titleRoot);
  const Card first = addCard(row, 0, drawMoreGems, &ItemButtonScript::item1Enable);
  const Card second = addCard(row, 1, drawFewerColours, &ItemButtonScript::item2Enable);
  const Card third = addCard(row, 2, drawScoreBonus, &ItemButtonScript::item3Enable);
  // The firework lies 76 up, like the icon in addCard, so it bursts over the icon when the effect
  // is placed at a card's centre.
  const Template selEff = kit::effect("selEff", 1, [](GameObject& effect) {
    kit::firework(effect.addChild("overIcon", {0, 76}), 170, kit::kGold);
  });
  return {row,
          {.itemButton = {first.button, second.button, third.button}, .selEff = selEff},
          {first.text, second.text, third.text}};
}

void addItemClips(Animator& title, GameObject& purse) {
  // One jolt serves every item and gathers a trigger from each in the loop. The sounds have a
  // layer per item, so one item's state does not replace another's.
  auto& jolt = title.layer("Purse").state("jolt", Clip().scale(purse, 1, 1.08f, {0, 0.3f, Ease::kPulse}));
  for (const PreGameItems::Item& item : PreGameItems::kItems) {
    jolt.on(item.trigger);
    Animator::Layer& layer = title.layer(item.trigger);
    layer.state("chosen", Clip().sound("select", 0)).when(item.boolean, true, {"rest", "dropped"});
    layer.state("dropped", Clip().sound("tapSE", 0)).when(item.boolean, false, {"chosen"});
  }
}

}  // namespace quill
