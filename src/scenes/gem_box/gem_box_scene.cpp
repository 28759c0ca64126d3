/*
 * Assembles the gem box screen and connects it to gemBoxScript. The page holds what arrives and
 * leaves with the screen, while the two dialogs hang on the root beside it. The parts are built
 * first, then the script that receives them, and last the clips and buttons that call back into
 * the script. Much of the show runs by switching objects on: the prompt brings the box in, the
 * backdrop takes it away, and the charge text triggers its own sound.
 */
#include "scenes/gem_box/gem_box_scene.h"

#include "collection/gem_box/gem_box_script.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "platform/ui/canvas.h"
#include "scenes/gem_box/box_dialogs.h"
#include "scenes/gem_box/card.h"
#include "scenes/gem_box/reveal.h"
#include "scenes/gem_info/showcase.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/texts/gem_box_texts.h"

namespace quill {
namespace {

constexpr Vec2 kGemPlace{0, 490};
constexpr float kGemRadius = 190;
constexpr float kButtonRow = kit::kBottomBand.barRow;

/// Switched off; eases in each time it is switched on.
GameObject& appearing(GameObject& object) {
  Clip clip;
  playOnEnable(object, kit::popIn(clip, object, 0));
  object.setActive(false);
  return object;
}

/// The heading and the prompt. With them a new box drops on to the dais.
GameObject& addPrompt(GameObject& page, const Reveal& reveal) {
  GameObject& prompt = page.addChild("tapTxt");
  kit::label(prompt, "heading", {0, 560}, kit::heading({940, 140}, 96), texts::kGemBox);
  kit::divider(prompt, {0, 465}, 700);
  kit::blink(
      kit::label(prompt, "prompt", {0, -700}, kit::heading({900, 100}, 60), texts::kTapToOpen).object(),
      {.lowestAlpha = 0.65f, .period = 1.6f});
  // Besides its own fade, this clip restores what the backdrop's clip took away: the reveal's root
  // goes back from 0 to 1. The box falls 620 units in 0.4 s, and the squash to 1.12 by 0.84 begins
  // at the moment it lands.
  playOnEnable(prompt, Clip()
                           .fade(prompt, 0, 1, {0, 0.4f})
                           .fade(reveal.root, 0, 1, {0, 0.3f})
                           .move(reveal.arrival, {0, 620}, {0, 0}, {0, 0.4f, Ease::kIn})
                           .stretch(reveal.arrival, {1, 1}, {1.12f, 0.84f}, {0.4f, 0.8f, Ease::kPulse}));
  return prompt;
}

/// The ground of the card. It takes the box away under the last of the reveal's flash.
GameObject& addBackdrop(GameObject& page, const Reveal& reveal) {
  GameObject& backdrop = page.addChild("blkImg");
  backdrop.setActive(false);
  backdrop.order = -2;
  kit::cover(backdrop, withAlpha(kit::kNight, 0.4f));
  GameObject& flash = backdrop.addChild("flash");
  flash.order = 3;
  kit::cover(flash, Reveal::kFlashColour);
  // The fade from 0 to 0 makes the box vanish at once. The flash starts at 0.9, the value at which
  // the reveal's own flash ends, and in the same colour, so the change of picture happens behind
  // it unseen.
  playOnEnable(backdrop, Clip().fade(reveal.root, 0, 0, {0, 0.1f}).fade(flash, 0.9f, 0, {0, 0.5f}));
  return backdrop;
}

/// The whole screen as a button, with a hint that it waits for a tap.
Button& addTapButton(GameObject& page) {
  // Added before skip, exit and anotherBox, which have to lie over this button to get their own
  // taps.
  GameObject& object = page.addChild("tapButton");
  GameObject& hint = kit::picture(object, "icons/next", {0, kButtonRow}, Vec2(72)).object();
  hint.rotation.z = -90;
  kit::bob(hint, {.height = -22, .period = 0.9f});
  return object.add<Button>(Canvas::kCover);
}

Animator& addTapRing(GameObject& page) {
  GameObject& ring = page.addChild("ringEff");
  // The animator sits on the ring and switches this child, so it stays active itself and can take
  // the next trigger.
  GameObject& light = ring.addChild("light");
  kit::firework(light, 190, kit::kPaleGold);
  auto& animator = ring.add<Animator>();
  animator.state("rest", Clip().hide(light, 0));
  animator.state("tap", Clip().show(light, 0).hide(light, 1)).on("tap");
  return animator;
}

ChargeDisplay::Setup addPurse(GameObject& page) {
  GameObject& balance = kit::coinBalance(page, "quillCoins").object();
  const TextStyle style = kit::heading({300, 70}, 48).coloured(kit::kRose).aligned(Align::kRight).outlined(3);
  Text& charge = kit::label(page, "addCoin", kit::kBalanceCorner - Vec2(20, 88), style);
  charge.object().setActive(false);
  return {balance, charge.object(), charge};
}

}  // namespace

void buildGemBox(const Stage& stage) {
  GameObject& root = stage.gemBox;
  auto& store = stage.system.get<systemScript>();
  kit::music(root, "collectionMusic");

  GameObject& page = root.addChild("page");
  // These two are made first to fix the layers. The reveal needs the showcase's gem and so is
  // built after it, yet through `below` it still lies under the gem; `middle` puts prompt and
  // backdrop between the two.
  GameObject& below = page.addChild("below");
  GameObject& middle = page.addChild("middle");
  const Showcase showcase = addShowcase(page, kGemPlace, kGemRadius);
  const Reveal reveal = addReveal(below, showcase.gem, kGemPlace, kGemRadius);
  showcase.root.setActive(false);
  playOnEnable(showcase.root, Clip().scale(showcase.root, 1.25f, 1, {0, 0.7f, Ease::kOutBack}));

  GameObject& prompt = addPrompt(middle, reveal);
  GameObject& backdrop = addBackdrop(middle, reveal);
  const GemCard card = addCard(page, {0, -320}, kGemPlace + Vec2(-300, 190));
  // The stars fit the gap between card and gem: the card's top edge is at -320 + 390 = 70, the
  // gem's lower edge at 490 - 190 = 300.
  Animator& stars = addLandingStars(page, {0, 165}, kGemPlace);
  const ChargeDisplay::Setup purse = addPurse(page);

  Button& tap = addTapButton(page);
  const auto skip =
      kit::button(page, "skip", {330, kButtonRow}, {350, 110}, kit::ButtonStyle::kGlass, texts::kSkip);
  const auto exit =
      kit::button(page, "exit", {-300, kButtonRow}, {360, 130}, kit::ButtonStyle::kGlass, texts::kClose);
  const auto another = kit::button(page, "anotherBox", {200, kButtonRow}, {560, 130}, kit::ButtonStyle::kGold,
                                   texts::kAnotherBox);
  // On the root, not the page, so the dialogs are not part of the page's arrival and departure.
  const GemBoxConfirm confirm = addGemBoxConfirm(root, store);
  const kit::Notice notice = addNotEnoughCoins(root);

  // The script needs this animator and the animator's clips need the script, so it is created
  // empty here and gets its states below.
  auto& screen = root.add<Animator>();
  // Filling these fields also does work: appearing() switches off the three buttons, and the tap
  // ring joins the page after everything else, on top of the buttons.
  auto& box = root.add<gemBoxScript>({
      .systemCash = store,
      .customRoot = stage.customize,
      .rankingObj = stage.rankingData,
      .screen = screen,
      .box = reveal.box,
      .allObj = reveal.allObj,
      .starObj = stars,
      .ringEff = addTapRing(page),
      .kiraEff = reveal.kiraEff,
      .tincleEff = reveal.tincleEff,
      .gem = showcase.gem,
      .gotGem = showcase.root,
      .blkImg = backdrop,
      .card = card,
      .charge = purse,
      .tapTxt = prompt,
      .tapButton = tap.object(),
      .skipButton = appearing(skip.object),
      .boxButton = appearing(another.object),
      .exitButton = appearing(exit.object),
      .dealObj = confirm.root,
      .gemText = confirm.question,
      .emptyRoot = notice.root,
      .emptyText = notice.message,
      .emptyNoText = notice.close.label,
      .boxOpenSE = kit::sound("boxOpenSE"),
      .Grade = {kit::sound("Grade1"), kit::sound("Grade2"), kit::sound("Grade3"), kit::sound("Grade4")},
      .buttonSE = kit::sound("buttonSE"),
      .coinGetScreenSE = kit::sound("coinGetScreenSE"),
  });

  screen.state("start", kit::arrive(page).call(0, box, &gemBoxScript::getCoinsCalc));
  // moveCalc waits until kLeaveTime, so the page has gone before the script moves on.
  screen.state("end", kit::leave(page).call(kit::kLeaveTime, box, &gemBoxScript::moveCalc)).on("end");
  // Whoever switches the charge text on also gets its shrink and its sound; there is no separate
  // call to make.
  playOnEnable(*purse.addCoinObj,
               Clip().scale(*purse.addCoinObj, 1.5f, 1, {0, 0.3f}).call(0, box, &gemBoxScript::rewardSECalc));

  tap.onTap(box, &gemBoxScript::tapCalc);
  skip.button.onTap(box, &gemBoxScript::skipCalc);
  another.button.onTap(box, &gemBoxScript::drawBuyButtonCalc);
  exit.button.onTap(box, &gemBoxScript::endButtonCalc);
  confirm.yes.button.onTap(box, &gemBoxScript::reBoxCalc);
  // The "no" of the question and the "close" of the notice share one handler, which has to serve
  // either dialog.
  confirm.no.button.onTap(box, &gemBoxScript::closeButtonCalc);
  notice.close.button.onTap(box, &gemBoxScript::closeButtonCalc);
}

}  // namespace quill
