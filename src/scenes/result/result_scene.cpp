/*
 * Builds the result screen below `stage.result` and wires it to a single `resultScript`. The
 * cards, exits, ranking panel and dialogs are made first, because the script's setup takes
 * references to them. After that, button taps are bound to the script's methods, and the animator
 * gets the clips that answer to its triggers. Some of those clips call back into the script, so
 * that leaving the screen is completed only once the page has moved out. The ranking and the
 * rank-up display have animator layers of their own, beside the clips of the page.
 */
#include "scenes/result/result_scene.h"

#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "scenes/dock/dock.h"
#include "scenes/gem_box/box_dialogs.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/missions/mission_panel.h"
#include "scenes/ranking/ranking_panel.h"
#include "scenes/result/celebrations.h"
#include "scenes/result/result_cards.h"
#include "scenes/texts/result_texts.h"

namespace quill {
namespace {

/// The cards stand in the middle of the page until the exits come and push them up.
constexpr Vec2 kSheetWithoutExits{0, -220};

// `root` starts switched off. Switching it on is what brings in the button and the dock and lifts
// the cards.
struct Exits {
  GameObject& root;
  Button& retry;
  Dock dock;
};

Exits addExits(GameObject& page, GameObject& sheet) {
  GameObject& root = page.addChild("exits");
  root.setActive(false);
  // The exits' clip also moves the cards. In the lower position the coin card reaches down to -349
  // - 85 - 220 = -654, across the retry button, whose top is at -490. Once the sheet is at 0 the
  // card ends at -434 and leaves 56 units free.
  Clip clip = Clip().move(sheet, kSheetWithoutExits, {0, 0}, {0, 0.4f, Ease::kInOut});

  const kit::TextButton retry =
      kit::button(root, "retry", {0, -572}, {660, 164}, kit::ButtonStyle::kGold, texts::kRetry);
  // The label makes room for the icon: its box of 440 around x = 40 begins at -180, and the icon,
  // 84 wide around -250, ends at -208.
  retry.label.object().position.x = 40;
  retry.label.style.box.x = 440;
  retry.label.style.wrap = false;
  kit::picture(retry.face, "icons/retry", {-250, 0}, Vec2(84), kit::kInk);
  kit::glitter(retry.face, {0, 0}, {.area = {620, 130}, .starSize = 70, .perSecond = 2});
  kit::popIn(clip, retry.object, 0.25f);

  const Dock dock(root,
                  {Destination::kHome, Destination::kCustomize, Destination::kGemBox, Destination::kRanking});
  float time = 0.25f;
  // The time grows before it is used, so the first dock button pops in at 0.30 seconds, after the
  // retry button at 0.25, and each further one 0.05 later.
  for (const auto& button : dock.object().children()) kit::popIn(clip, *button, time += 0.05f);

  playOnEnable(root, clip);
  return {root, retry.button, dock};
}

struct ErrorPanel {
  resultScript::Message message;
  Button& close;
  Button& logIn;
};

/// A session that the backend no longer knows fails like a lost connection, so the panel offers a new login.
ErrorPanel addErrorPanel(GameObject& canvas) {
  const kit::Popup popup = kit::dialog(canvas, "errorInfo", {900, 760});
  kit::light(popup.card, "fx/glow", {0, 235}, Vec2(320), withAlpha(kit::kViolet, 0.45f));
  kit::picture(popup.card, "online/offline", {0, 235}, Vec2(kit::kNoticeIconSize));
  constexpr Vec2 kButtonSize{560, 120};
  return {
      {popup.root, kit::label(popup.card, "message", {0, 70}, kit::body({760, 160}, 50))},
      kit::button(popup.card, "close", {0, -105}, kButtonSize, kit::ButtonStyle::kGold, texts::kClose).button,
      kit::button(popup.card, "logIn", {0, -255}, kButtonSize, kit::ButtonStyle::kGlass, texts::kLogInAgain)
          .button};
}

/// The ranking panel takes the place of the cards, and gives it back.
void animateRanking(Animator::Layer& layer, GameObject& panel, GameObject& cards) {
  // The cards are faded out in the first half of this time and come back only in the second half
  // of the panel's leaving, so the two overlap less.
  constexpr float kTime = kit::kLeaveTime;
  layer
      .state("rankingStart",
             kit::arrive(panel).show(panel, 0).sound("panelOpen", 0).fade(cards, 1, 0, {0, kTime / 2}))
      .on("rankingStart");
  // The panel is hidden at the end of the clip, not at its start, or its leaving would not be
  // seen.
  layer
      .state(
          "rankingEnd",
          kit::leave(panel).hide(panel, kTime).sound("panelClose", 0).fade(cards, 0, 1, {kTime / 2, kTime}))
      .on("rankingEnd", {"rankingStart"});
}

}  // namespace

void buildResult(const Stage& stage) {
  GameObject& root = stage.result;
  kit::music(root, "resultMusic");
  // Three nested nodes keep three movements apart: `page` arrives and leaves, `cards` fades for
  // the ranking, and `sheet` is lifted by the exits. Merging two of them would let their clips
  // work on the same object.
  GameObject& page = root.addChild("page");
  GameObject& cards = page.addChild("cards");
  GameObject& sheet = cards.addChild("sheet");

  const ScoreCard score = addScoreCard(sheet, {0, 485});
  const LevelCard level = addLevelCard(sheet, {0, 72}, stage);
  GameObject& mission = addMissionPanel(sheet, {0, -142}, stage, true).object();
  const CoinCard coins = addCoinCard(sheet, {0, -349});
  // The exits hang on `cards`, beside the sheet: they fade together with the cards when the
  // ranking opens, but are not moved when the sheet is lifted.
  const Exits exits = addExits(cards, sheet);

  // The ranking panel and the dialogs are children of the root, so neither the fade of `cards` nor
  // the movement of `page` takes them along.
  const RankingPanel ranking = buildRankingPanel(root, stage.system, stage.rankingData);
  auto& store = stage.system.get<systemScript>();
  const RankUpDisplay rankUp = addRankUpDisplay(root, store);
  const GemBoxConfirm confirm = addGemBoxConfirm(root, store);
  const kit::Notice notEnough = addNotEnoughCoins(root);
  kit::localize(notEnough.close.label, texts::kClose);
  GameObject& loading = kit::loadingMark(root, "loading");
  const ErrorPanel error = addErrorPanel(root);

  // The members of the setup are references into the tree above. The error panel's login button
  // counts among the exit buttons, although it stands in a dialog.
  auto& result = root.add<resultScript>({
      .sysObj = stage.system,
      .missionObj = mission,
      .score = score.phase,
      .level = level.phase,
      .coins = coins.phase,
      .rank = {.rankingObj = stage.rankingData,
               .rankObj = score.rankObj,
               .loadingObj = loading,
               .oldRankText = rankUp.oldRank,
               .newRankText = rankUp.newRank},
      .exitButtons = {exits.root, error.logIn.object()},
      .errorInfo = error.message,
      .gemBoxConfirm = {confirm.root, confirm.question},
      .notEnoughCoins = {notEnough.root, notEnough.message},
      .clickSE = kit::sound("clickSE"),
      .rankUpSE = kit::sound("rankUpSE"),
      .titleObj = stage.title,
      .mainObj = stage.play,
      .customObj = stage.customize,
      .gemBoxRoot = stage.gemBox,
      .loginObj = stage.login,
  });
  exits.retry.onTap(result, &resultScript::retryCalc);
  exits.dock.to(Destination::kHome).onTap(result, &resultScript::backToTitleCalc);
  exits.dock.to(Destination::kCustomize).onTap(result, &resultScript::customCalc);
  exits.dock.to(Destination::kGemBox).onTap(result, &resultScript::askJewelryBoxCalc);
  exits.dock.to(Destination::kRanking).onTap(result, &resultScript::startRankingCalc);
  confirm.yes.button.onTap(result, &resultScript::jewelryBoxCalc);
  // One method closes all three dialogs, so it has to cope with any of them being the open one.
  for (Button* close : {&confirm.no.button, &notEnough.close.button, &error.close}) {
    close->onTap(result, &resultScript::closeErrorInfoCalc);
  }
  error.logIn.onTap(result, &resultScript::returnTitleButtonCalc);
  ranking.close.onTap(result, &resultScript::closeRankingCalc);
  rankUp.close.onTap(result, &resultScript::endNewRank);

  auto& animator = root.add<Animator>();
  // The play screen hands over to it.
  const std::vector<Ref<GameObject>> parts{level.object, mission, coins.object};
  // An earlier visit leaves the sheet lifted, so each arrival puts it back down at time 0. `sheet`
  // is itself a reference, so the lambda refers to the object in the scene and stays valid after
  // this function returns.
  animator.state("arrive", kit::arrive(page, parts, kit::kHandOverAlpha).set(0, [&sheet] {
    sheet.position = Vec3(kSheetWithoutExits, 0);
  }));
  // The callback comes at `kLeaveTime`, when the page has finished leaving; called earlier, it
  // would cut the movement short. "returnTitle" works the same way with another method.
  animator.state("resultEnd", kit::leave(page).call(kit::kLeaveTime, result, &resultScript::endCalc))
      .on("resultEnd");
  animator.state("returnTitle", kit::leave(page).call(kit::kLeaveTime, result, &resultScript::returnCalc))
      .on("returnTitle");
  animateRanking(animator.layer("Ranking"), ranking.root, cards);

  Animator::Layer& rank = animator.layer("Rank");
  // The sound starts 0.3 seconds after the display is shown, which is half a second before the new
  // rank strikes at `kStrikeTime`.
  rank.state("newRank", Clip().show(rankUp.root, 0).call(0.3f, result, &resultScript::rankUpSECalc))
      .on("newRank");
  rank.state("newRankEnd", Clip().hide(rankUp.root, 0)).on("newRankEnd");
}

}  // namespace quill
