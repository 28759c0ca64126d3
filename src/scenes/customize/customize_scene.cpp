/*
 * Builds the jewel case screen under `stage.customize` as one page with two views in the same
 * place, the case and the organize mode. `buildCustomize` makes the objects first, hands
 * references to them to a single `customizeScript`, binds the buttons to its methods and adds the
 * animator's states last. After that the animator's triggers carry the control: "setting_start"
 * and "setting_end" swap the views, "end" leaves the screen, and a second layer shakes the page or
 * plays a refusal.
 */
#include "scenes/customize/customize_scene.h"

#include <cmath>

#include "collection/customize/customize_script.h"
#include "data/gem_ids.h"
#include "data/prices.h"
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "scenes/customize/gem_panel.h"
#include "scenes/customize/organize_view.h"
#include "scenes/gem_box/box_dialogs.h"
#include "scenes/gem_box/treasure_box.h"
#include "scenes/gem_info/gem_info_panel.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/texts/customize_texts.h"

namespace quill {
namespace customize {
namespace {

constexpr float kHeaderY = kit::kTopBand.cornerRow;
constexpr Vec2 kTileSize{505, 170};
// The tiles stand at minus and plus this, so their centres are 534 apart and a width of 505 leaves
// a gap of 29.
constexpr float kTileX = 267;
constexpr float kTileY = -665;

/// What the screen shows outside the organize mode.
struct CaseView {
  GameObject& root;
  /// The parent of the gem panels.
  GameObject& panels;
  Button& exit;
  Button& organize;
  Button& gemBox;
  Button& play;
};

Button& addOrganizeTile(GameObject& view) {
  const kit::Pressable tile = kit::pressable(view, "organize", {-kTileX, kTileY}, kTileSize);
  kit::plate(tile.face, "plate", {0, 0}, kTileSize);
  const Vec2 icon{-155, 0};
  kit::picture(tile.face, "customize/swap", icon, Vec2(140));
  kit::gem(tile.face, icon + Vec2(-32, 28), 28, gem_id::kRuby);
  kit::gem(tile.face, icon + Vec2(32, -28), 28, gem_id::kSapphire);
  kit::label(tile.face, "label", {78, 0}, kit::heading({300, 80}, 54), kOrganize);
  return tile.button;
}

Button& addGemBoxTile(GameObject& view, const systemScript& store) {
  const kit::Pressable tile = kit::pressable(view, "toGemBox", {kTileX, kTileY}, kTileSize);
  kit::plate(tile.face, "plate", {0, 0}, kTileSize);
  const Vec2 icon{-150, 0};
  GameObject& promise = kit::rays(tile.face, icon, 120, withAlpha(kit::kGold, 0.7f));
  kit::showWhile(promise, [&store] { return store.QuillCoins >= kGemBoxPrice; });
  addTreasureBox(tile.face, icon + Vec2(0, -46), 0.2f);
  kit::label(tile.face, "label", {86, 32}, kit::heading({270, 70}, 50), texts::kGemBox);
  kit::picture(tile.face, "ui/coin", {5, -36}, Vec2(48));
  kit::fixNumber(
      kit::number(tile.face, "price", {115, -36}, {.size = 44, .width = 170, .colour = kit::kPaleGold}),
      kGemBoxPrice);
  return tile.button;
}

CaseView addCaseView(GameObject& page, const systemScript& store) {
  GameObject& view = page.addChild("case");
  kit::picture(view, "customize/case", {0, 160}, {1076, 1280});
  kit::label(view, "normal", {0, 738}, kit::heading({500, 54}, 38), texts::kNormalHeading);
  kit::label(view, "special", {-385, -420}, kit::heading({230, 50}, 34), texts::kSpecialHeading);
  kit::label(view, "zone", {127, -420}, kit::heading({500, 50}, 34), texts::kZoneHeading);
  kit::label(view, "hint", {0, -526}, kit::caption({960, 60}), kTapForDetails);
  // Holds no panel yet. It goes to the script as `gemsRoot`, along with the template that makes
  // the panels.
  GameObject& panels = view.addChild("gemsRoot", {0, -6});
  panels.scale = Vec3(1.02f);

  return {
      .root = view,
      .panels = panels,
      .exit =
          kit::roundButton(view, "exit", kit::kLeftCornerButton, "icons/home", kit::kCornerButtonSize).button,
      .organize = addOrganizeTile(view),
      .gemBox = addGemBoxTile(view, store),
      .play = kit::button(view, "toPlay", {0, kit::kBottomBand.buttonRow}, {600, 130},
                          kit::ButtonStyle::kGold, kPlay)
                  .button};
}

/// Hides a view from eye and finger while it stays active, so that what is in it still gets its messages.
void stow(GameObject& view, bool stowed) {
  // A mask of zero size leaves no area to see or touch, while no mask at all lifts the limit.
  // Switching the view off instead would also stop its components.
  view.mask = stowed ? std::optional(Vec2(0)) : std::nullopt;
  view.alpha = stowed ? 0 : 1;
}

/// One view slides out, and the other follows it in from the side that `direction` points away from.
Clip changeViews(GameObject& from, GameObject& to, float direction) {
  // With a direction of -1 the old view leaves towards -140 and the new one comes in from +140;
  // with 1 it is the other way round.
  const Vec2 shift{140 * direction, 0};
  // The new view's mask has to go first, or it would fade in behind a mask of zero size. The old
  // view is stowed at 0.15, just as its fade ends, and the two overlap from 0.1 to 0.15.
  return Clip()
      .set(0, [&to] { to.mask.reset(); })
      .fade(from, 1, 0, {0, 0.15f})
      .move(from, {0, 0}, shift, {0, 0.15f, Ease::kIn})
      .set(0.15f, [&from] { stow(from, true); })
      .fade(to, 0, 1, {0.1f, 0.3f})
      .move(to, -shift, {0, 0}, {0.1f, 0.3f})
      .blockingTaps();
}

// The strength falls from 1 to 0 and sets both the reach and the phase, so halfway through the
// shake stays within 9 units on each axis. At 0 the position is exactly the origin. It is
// overwritten, not added to, so the object must be one that rests at the origin.
Clip quake(GameObject& object) {
  return Clip().tween(1, 0, {0, 0.5f, Ease::kLinear}, [&object](float strength) {
    object.position = 18 * strength * Vec3(std::sin(strength * 47), std::cos(strength * 61), 0);
  });
}

void animate(GameObject& page, const CaseView& jewelCase, const OrganizeView& organizing,
             customizeScript& screen) {
  auto& animator = screen.object().get<Animator>();
  // Entering resets both views, since the screen may have been left in either mode. The case needs
  // its position back because sliding out leaves it at -140; the organize view gets its own from
  // the next slide in. The captures bind to the objects themselves, not to the two structs, which
  // are gone once the building is done.
  animator.state("arrive", kit::arrive(page).set(0, [&first = jewelCase.root, &second = organizing.root] {
    first.position = Vec3(0);
    stow(first, false);
    stow(second, true);
  }));
  animator
      .state("setting_start", changeViews(jewelCase.root, organizing.root, -1)
                                  .set(0, [&list = organizing.list] { list.scrollTo(0); }))
      .on("setting_start");
  animator.state("setting_end", changeViews(organizing.root, jewelCase.root, 1)).on("setting_end");
  animator.state("end", kit::leave(page).call(kit::kLeaveTime, screen, &customizeScript::transitionCalc))
      .on("end");

  // A layer of its own lets a shake or a refusal play without replacing the state that the views
  // are in. "refused" answers to the trigger "ToIdle", not to its own name.
  Animator::Layer& jolt = animator.layer("Jolt");
  jolt.state("lvUp", quake(page)).on("lvUp");
  jolt.state("refused", Clip().sound("refuse", 0)).on("ToIdle");
}

}  // namespace
}  // namespace customize

void buildCustomize(const Stage& stage) {
  using namespace customize;
  GameObject& root = stage.customize;
  auto& store = stage.system.get<systemScript>();
  kit::music(root, "collectionMusic");

  // The heading and the coins belong to the page and not to a view, so they stay put while the
  // views change.
  GameObject& page = root.addChild("page");
  Text& heading = kit::label(page, "heading", {-104, kHeaderY}, kit::heading({540, 96}, 68));
  scoreScript& coins = kit::coinBalance(page, "coins");
  const CaseView jewelCase = addCaseView(page, store);
  const OrganizeView organizing = addOrganizeView(page, root, store);

  // The dialogs hang on the root beside the page, so the shake does not move them.
  const GemBoxConfirm confirm = addGemBoxConfirm(root, store);
  const kit::Notice notice = addNotEnoughCoins(root);
  GameObject& blur = kit::popup(root, "blur").root;

  // The animator is added to the root while these arguments are evaluated, and `animate` fetches
  // it from there. The panel template may be made before the script exists, because it looks the
  // script up only when a panel is made.
  auto& screen = root.add<customizeScript>({
      .sysCash = store,
      .animator = root.add<Animator>(),
      .title = stage.title,
      .gemBoxRoot = stage.gemBox,
      .rankingObj = stage.rankingData,
      .gemsRoot = jewelCase.panels,
      .gemObj = gemPanelTemplate(store, root),
      .content = organizing.grid,
      .scrollViewGemObj = organizing.cell,
      .setButton = organizing.slots,
      .setEff1 = organizing.arrivalEffect,
      .setEff2 = organizing.displacedEffect,
      .coinObj = coins.object(),
      .clickSE = kit::sound("clickSE"),
      .gemInfoObj = addGemInfoPanel(root, store, blur),
      .blurObj = blur,
      .dealObj = confirm.root,
      .queryTxt = confirm.question,
      .emptyCoinRoot = notice.root,
      .emptyText = notice.message,
      .closeText = notice.close.label,
      .setumeiText = organizing.instruction,
      .customizeText = heading,
      .normalText = organizing.normalHeading,
      .specialText = organizing.specialHeading,
      .zoneText = organizing.zoneHeading,
  });
  jewelCase.exit.onTap(screen, &customizeScript::exitCalc);
  jewelCase.play.onTap(screen, &customizeScript::playCalc);
  jewelCase.organize.onTap(screen, &customizeScript::organizationCalc);
  jewelCase.gemBox.onTap(screen, &customizeScript::gemBoxCalc);
  organizing.ok.onTap(screen, &customizeScript::orgaOKCalc);
  organizing.back.onTap(screen, &customizeScript::orgaReturnCalc);
  confirm.yes.button.onTap(screen, &customizeScript::orgaYesCalc);
  confirm.no.button.onTap(screen, &customizeScript::orgaNoCalc);
  notice.close.button.onTap(screen, &customizeScript::emptycoinsCancelCalc);
  // Comes last, as it needs the finished script: for its animator and for the call at the end of
  // the leaving clip.
  animate(page, jewelCase, organizing, screen);
}

}  // namespace quill
