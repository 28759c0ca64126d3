/*
 * Builds the title screen and wires it up. buildTitle first makes the views: those that come and
 * go with the screen on a page, the panels and notices on the root, outside the exit clips. Then
 * it adds titleScript, which takes references to them, and only after that can buttons, clips and
 * ads be bound to the script. The system, ads and rankingData objects must already carry their
 * scripts, while the other screens are passed as bare objects and may still be empty.
 */
#include "scenes/title/title_scene.h"

#include "data/gem_ids.h"
#include "data/texts/common_texts.h"
#include "menus/title/title_script.h"
#include "online/ad_controller_script.h"
#include "online/ranking_data_script.h"
#include "scenes/dock/dock.h"
#include "scenes/gem_box/box_dialogs.h"
#include "scenes/how_to/how_to_scene.h"
#include "scenes/kit/developer_menu.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/logo.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/missions/mission_panel.h"
#include "scenes/settings/settings_panel.h"
#include "scenes/title/item_cards.h"
#include "scenes/title/reward_views.h"
#include "scenes/title/title_sky.h"

namespace quill {
namespace {

constexpr float kTopRow = kit::kTopBand.cornerRow;
constexpr float kCornerX = kit::kLeftCornerButton.x;

/// The one gold button: it breathes and sparkles.
kit::TextButton addStart(GameObject& page, Vec2 at) {
  constexpr Vec2 kSize{660, 164};
  // The button sits at the origin of "startPlace". The arrival clip is given that parent and the
  // pulse the button itself, so the two do not overwrite each other.
  const kit::TextButton start = kit::button(page.addChild("startPlace", at), "start", {0, 0}, kSize,
                                            kit::ButtonStyle::kGold, texts::kStart);
  start.label.style.size = 84;
  // Periods of 2.6 seconds on the left and 3.4 on the right keep the two gems out of step.
  for (const float side : {-1.f, 1.f})
    kit::sway(kit::gem(start.face, {side * 250, 0}, 34, gem_id::kRuby).object(),
              {.degrees = 24, .period = 3 + side * 0.4f});
  // Reaches 205 to each side, short of the gems centred 250 out, so that a long translation does
  // not run under them.
  start.label.style.box.x = 410;
  kit::glitter(start.face, {0, 0}, {.area = kSize, .starSize = 80, .perSecond = 4});
  kit::pulse(start.object, {.peakScale = 1.04f, .period = 1.7f});
  return start;
}

Template startEffect() {
  return kit::effect("startEff", 1, [](GameObject& effect) {
    kit::firework(effect, 380, kit::kGold);
    kit::shockRing(effect, {.radius = 620, .colour = kit::kPaleGold, .delay = 0.08f});
  });
}

// The script gets the label of the close button; the tap on it is bound in buildTitle.
titleScript::Notice wired(const kit::Notice& notice) {
  return {notice.root, notice.message, notice.close.label};
}

void addExitClips(Animator& animator, GameObject& page, titleScript& title) {
  // The trigger is heard only in "arrive". After one exit the animator is in that exit's state, so
  // a second trigger, say "rankingStart" after "titleEnd", does not start another departure. The
  // method is called at kLeaveTime, once the page has had its time to leave.
  const auto exit = [&](const char* trigger, void (titleScript::*arrival)()) {
    animator.state(trigger, kit::leave(page).call(kit::kLeaveTime, title, arrival)).on(trigger, {"arrive"});
  };
  exit("titleEnd", &titleScript::startMainCalc);
  exit("rankingStart", &titleScript::moveRankingModeCalc);
  exit("toGemBox", &titleScript::startGemBoxCalc);
}

}  // namespace

void buildTitle(const Stage& stage) {
  GameObject& root = stage.title;
  auto& store = stage.system.get<systemScript>();
  auto& ads = stage.ads.get<adControllerScript>();
  auto& animator = root.add<Animator>();

  GameObject& page = root.addChild("page");
  addTitleSky(page);
  GameObject& logo = kit::logo(page, {0, 392}).object;
  logo.scale = Vec3(0.87f);
  missionScript& mission = addMissionPanel(page, {0, -36}, stage);
  // Handed the root because titleScript is not on it yet: ItemButtonScript cannot find that script
  // there while it is being constructed.
  const ItemCards cards = addItemCards(page, {0, -308}, root);
  const kit::TextButton start = addStart(page, {0, -582});
  const Dock dock(page, {Destination::kCustomize, Destination::kGemBox, Destination::kRanking});

  const kit::IconButton toHowTo =
      kit::roundButton(page, "toHowTo", {kCornerX, kTopRow}, "icons/help", kit::kCornerButtonSize);
  const kit::IconButton toSettings =
      kit::roundButton(page, "toSettings", {kCornerX + 128, kTopRow}, "icons/gear", kit::kCornerButtonSize);
  const BonusMarker marker = addBonusMarker(page, {kCornerX, kTopRow - 66});
  // 105 below the balance, about as far as the coins of the pop-up rise.
  const RewardCount::Setup count = addRewardPopUp(page, kit::kBalanceCorner - Vec2(0, 105));
  scoreScript& coins = kit::coinBalance(page, "coins");
  const VideoButton video = addVideoButton(page, {-40, kTopRow}, ads);

  const SettingsPanel settings = addSettingsPanel(root, store);
  GameObject& howTo = addHowTo(root, store);
  const RewardBanner banner = addRewardBanner(root);
  const GemBoxConfirm confirm = addGemBoxConfirm(root, store);
  const kit::Notice noCoins = addNotEnoughCoins(root);
  GameObject& loading = kit::loadingMark(root, "loading");
  const kit::Notice error = kit::notice(root, "errorInfo", "online/offline");

  // Added after the things it refers to. Designated initialisers have to follow the order in which
  // the fields are declared, so a new one goes in at its place and not at the end.
  auto& title = root.add<titleScript>({
      .sysCash = store,
      .rankCash = stage.rankingData.get<rankingDataScript>(),
      .AnmCash = animator,
      .coinObj = coins,
      .daylyRoot = mission,
      .exits = {.main = stage.play,
                .custom = stage.customize,
                .gemBoxRoot = stage.gemBox,
                .rankingRoot = stage.ranking},
      .items = cards.items,
      .video = video.offer,
      .count = count,
      .texts =
          {.settings = settings.texts, .itemTxt = cards.texts, .mrTxt = video.text, .bonusText = marker.text},
      .startButton = start.object,
      .tutorialRoot = howTo,
      .bonusObj = marker.object,
      .addCoinsText = banner.text,
      .pushOnButton = settings.pushOn,
      .pushOffButton = settings.pushOff,
      .loadingObj = loading,
      .errorInfo = wired(error),
      .emptyCoinQ = wired(noCoins),
      .gemBoxQ = confirm.root,
      .gemText = confirm.question,
      .titleMusic = kit::music(root, "titleMusic"),
      .kankyo3 = kit::music(root, "kankyo"),
      .clickSE = kit::sound("clickSE"),
      .startSE = kit::sound("startSE"),
      .coinGetScreenSE = kit::sound("coinGetScreenSE"),
      .startEff = startEffect(),
  });

  start.button.onTap(title, &titleScript::startButtonCalc);
  dock.to(Destination::kCustomize).onTap(title, &titleScript::customButtonCalc);
  dock.to(Destination::kGemBox).onTap(title, &titleScript::gemBoxCalc);
  dock.to(Destination::kRanking).onTap(title, &titleScript::startRankingCalc);
  toHowTo.button.onTap(title, &titleScript::drawTutorialCalc);
  toSettings.button.onTap(title, &titleScript::configButtonCalc);
  confirm.yes.button.onTap(title, &titleScript::gemBoxEnableCalc);
  confirm.no.button.onTap(title, &titleScript::gemBoxCancelCalc);
  noCoins.close.button.onTap(title, &titleScript::closeEmptyCoinCalc);
  error.close.button.onTap(title, &titleScript::closeErrorInfoCalc);
  ads.onClosed(title, &titleScript::startMusicCalc);

  // addExitClips relies on this name: its triggers are accepted in this state alone. The parts are
  // listed from the top of the page to the bottom.
  animator.state("arrive", kit::arrive(page, {logo, mission.object(), cards.row, *start.object.parent(),
                                              dock.object()}));
  addExitClips(animator, page, title);
  // The parent of the figure is jolted, so that what stands beside the number moves with it.
  addItemClips(animator, *coins.object().parent());
  addRewardClips(animator, banner, title);
  bindSettingsPanel(settings, animator, title);
  // After a failure the ranking button invites another try.
  animator.layer("Ranking")
      .state("rankingEnd",
             Clip().scale(dock.to(Destination::kRanking).object(), 1, 1.15f, {0.15f, 0.65f, Ease::kPulse}))
      .on("rankingEnd");

  // `title`, `store` and `ads` are themselves references, so the captures reach the components and
  // not locals of buildTitle. They stay valid after it returns, for as long as the components
  // live.
  kit::developerMenu(root, {{"Reset data", [&title] { title.resetCalc(); }},
                            {"Open all gems", [&store] { store.allGemsOpen(); }},
                            {"Pay video reward", [&ads] { ads.debugRewardedVideo(); }}});
}

}  // namespace quill
