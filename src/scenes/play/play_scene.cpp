/*
 * Assembles the play screen in two stages. The members of `PlayScene` create the game objects,
 * music sources and read-outs, and `build()` then hangs scripts, button bindings, animator states
 * and the field on them. The methods meet through those members: the HUD builders return their
 * parts, and the screen script, the clocks and the field are given them as references. The
 * animator drives the course of a game, with clips that call back into the screen script at set
 * times. The `PlayScene` itself is gone once `buildPlay` returns, so callbacks bind to scene
 * objects and not to it.
 */
#include "scenes/play/play_scene.h"

#include <algorithm>

#include "data/system_script.h"
#include "online/ad_controller_script.h"
#include "platform/ui/canvas.h"
#include "play/clock/time_script.h"
#include "play/clock/zone_timer_script.h"
#include "play/coins/coin_obj_pool_script.h"
#include "play/field/tum_script.h"
#include "play/screen/ui_script.h"
#include "scenes/kit/developer_menu.h"
#include "scenes/kit/drivers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/play/coin_templates.h"
#include "scenes/play/effects/popups.h"
#include "scenes/play/field_overlays.h"
#include "scenes/play/field_scene.h"
#include "scenes/play/hud.h"
#include "scenes/play/item_templates.h"
#include "scenes/play/level_panel.h"
#include "scenes/play/time_up_view.h"
#include "scenes/texts/play_texts.h"

namespace quill {
namespace {

/// The play root's parts, made in the order in which they have to be switched on: the clock before the
/// field, which arms it.
class PlayScene {
 public:
  // Creating the members already adds the objects to the stage, so a `PlayScene` is meant for one
  // `build()` only. The stage is held by reference and has to outlive the object.
  explicit PlayScene(const Stage& stage) : stage_(stage) {}

  void build() {
    canvas_.tag = kCanvasTag;
    canvas_.order = kHudOrder;
    canvas_.add<Canvas>();
    // The screen script comes first, because the button bindings and the animator clips below
    // refer to it.
    UIScript& screen = addScreen();
    bindButtons(screen);

    auto& animator = canvas_.add<Animator>();
    addGameFlow(animator, screen);
    buildFieldOverlays(page_, animator, field_, clock_, clockView_.object);
    // The argument is evaluated before the call, so both clocks have their scripts before
    // `buildField` starts.
    addField(addClocksAndCoins());
    // This comes last because it looks up the scripts on the field and on the clock, which have to
    // be there by then.
    addDeveloperMenu();
  }

 private:
  UIScript& addScreen() const;
  void bindButtons(UIScript& screen) const;
  void addGameFlow(Animator& animator, UIScript& screen) const;
  Clip opening(UIScript& screen) const;
  struct Fade {
    // `from` and `to` serve as volumes and as alphas alike, so both run from 0 to 1.
    float from;
    float to;
    Span span;
    /// The picture keeps at least this much of itself in view; the music goes all the way.
    float lowestAlpha = 0;
  };
  /// Fades the picture and the music together.
  Clip& fadeEverything(Clip& clip, const Fade& fade) const;
  /// Returns the coin pool.
  GameObject& addClocksAndCoins() const;
  void addField(GameObject& coinPool) const;
  void addDeveloperMenu() const;

  // Members are initialised in the order of their declaration, and later ones read earlier ones:
  // `clock_` goes into `buildClockView`, `field_` into `buildModeGauges`, and `page_` into the
  // builders of the bars and panels. Moving a member above one that it reads would use a reference
  // that is not yet bound.
  const Stage& stage_;
  GameObject& root_ = stage_.play;
  GameObject& canvas_ = stage_.playCanvas;
  GameObject& clock_ = root_.addChild("clock");
  GameObject& zoneTimer_ = root_.addChild("zoneTimer");
  GameObject& field_ = root_.addChild("field");
  GameObject& grav_ = root_.addChild("grav");
  AudioSource& mainBGM_ = kit::music(root_, "mainBGM");
  AudioSource& zoneBGM_ = kit::music(root_, "zoneBGM", false);
  AudioSource& kankyo_ = kit::music(root_, "kankyo");

  GameObject& page_ = canvas_.addChild("page");
  TopBar top_ = buildTopBar(page_);
  ClockView clockView_ = buildClockView(top_.object, clock_);
  ModeGauges gauges_ = buildModeGauges(page_, field_);
  BottomBar bottom_ = buildBottomBar(page_);
  TimeUpView timeUp_ = buildTimeUpView(page_, stage_.ads);
  LevelPanel levels_ = buildLevelPanel(page_, stage_.system, canvas_);
};

// Hands the screen script the parts returned by the top bar, the bottom bar, the time-up view and
// the level panel. The component it returns is the target of the button bindings and of the calls
// in the animator's clips.
UIScript& PlayScene::addScreen() const {
  const Template shakeEffect =
      kit::effect("buttonEff", 1, [](GameObject& effect) { kit::firework(effect, 210, kit::kGold); });
  return canvas_.add<UIScript>({
      .Main = field_,
      .sysObj = stage_.system,
      .timerObj = clock_,
      .MainRoot = root_,
      .result = stage_.result,
      .BlurImg = timeUp_.veil,
      .levelText = top_.levelText,
      .levelGage = top_.levelGage,
      .shake = {.button = bottom_.shake,
                .grav = grav_,
                .shakeRoot = bottom_.shakeRoot,
                .buttonEff = shakeEffect,
                .shuffleSE = kit::sound("shuffleSE")},
      .dia = top_.dia,
      .gemStone = top_.gemStone,
      .offer = timeUp_.offer,
      .item = {.button = bottom_.item,
               .ItemObj = bottom_.ItemObj,
               .gem = bottom_.itemGem,
               .itemRoot = bottom_.itemRoot,
               .itemSetEff = itemArrivalTemplate(),
               .ItembuttonEff = itemUseTemplate(),
               .scoreObj = scorePopupTemplate(),
               .itemSE = kit::sound("itemSE"),
               .itemUseSE = kit::sound("ItemUseSE"),
               .MergeSE = kit::sound("MergeSE"),
               .shuffleSE = kit::sound("shuffleSE"),
               .deathSE = kit::sound("deathSE")},
      .slots = levels_.slots,
      .normalText = levels_.normalText,
      .specialText = levels_.specialText,
      .zoneText = levels_.zoneText,
      .normalBGM = mainBGM_,
      .zoneBGM = zoneBGM_,
      .kankyo = kankyo_,
      .buttonSE = kit::sound("buttonSE"),
  });
}

void PlayScene::bindButtons(UIScript& screen) const {
  // The ads object must already carry its controller when the play root is built. The video button
  // goes straight to that controller, while the other buttons go to the screen script.
  auto& ads = stage_.ads.get<adControllerScript>();
  ads.onClosed(screen, &UIScript::playCurrentMusic);
  bottom_.shake.onTap(screen, &UIScript::shakeFlagChange);
  bottom_.item.onTap(screen, &UIScript::ItemCalc);
  timeUp_.video.onTap(ads, &adControllerScript::showAdTestB);
  timeUp_.extraStart.onTap(screen, &UIScript::movieRewardCalc);
  timeUp_.end.onTap(screen, &UIScript::endCalcButton);

  // A shake whirls the button's arrows and sends a wave through the field.
  GameObject& wave =
      kit::light(page_, "fx/ring", kFieldCentre, Vec2(1300), withAlpha(kit::kGold, 0.5f)).object();
  // The ring stays unseen until the first shake. The clip ends by fading it to 0 again, so it
  // returns to this state by itself.
  wave.alpha = 0;
  // The watched value is the flag as a number: going from 0 to 1 is a rise and starts the clip,
  // while going back to 0 does not.
  kit::playOnRise(wave,
                  Clip()
                      .turn(bottom_.shakeIcon, 0, -360, {0, 0.55f})
                      .scale(wave, 0.2f, 1, {0, 0.45f})
                      .fade(wave, 1, 0, {0.05f, 0.45f}),
                  [&screen] { return float(screen.shakeFlag()); });
}

void PlayScene::addGameFlow(Animator& animator, UIScript& screen) const {
  // This state is the only one here that is given no trigger of its own.
  animator.state("opening", opening(screen));

  // The two endings differ in the offer: `end` brings the card and also calls `drawContineu` at
  // its start, while `endB` brings the banner and the END button alone.
  animator.state("end", timeUp_.arrive(true).call(0, screen, &UIScript::drawContineu)).on("end");
  animator.state("endB", timeUp_.arrive(false)).on("endB");
  // This trigger also names `end`, the ending that shows the offer. The reward clip works on the
  // offer's card, which `endB` keeps hidden.
  animator.state("contineu", timeUp_.reward().call(0, screen, &UIScript::extraStartButtonDraw))
      .on("contineu", {"end"});

  constexpr float kResumeTime = 0.3f;
  // `leave()` has the time-up object gone at 0.25 and does not touch the veil, so the veil is
  // faded here over 0.3. `extraStartCalc` is called at that same 0.3, when both are out of the
  // way.
  Clip extra = timeUp_.leave().sound("go", 0).fade(timeUp_.veil, 1, 0, {0, kResumeTime});
  extra.hide(timeUp_.veil, kResumeTime).call(kResumeTime, screen, &UIScript::extraStartCalc);
  animator.state("extra", extra).on("extra");

  constexpr float kPanelTime = 0.25f;
  // The panel comes on at 0.25, the moment at which `leave()` hides the time-up object. That
  // figure is written separately in both places, so a change to one needs the other, or the two
  // views overlap or leave a gap.
  Clip levelStart = timeUp_.leave().show(levels_.object, kPanelTime).sound("panelOpen", kPanelTime);
  levelStart.fade(levels_.object, 0, 1, {kPanelTime, kPanelTime + 0.2f})
      .scale(levels_.object, 0.88f, 1, {kPanelTime, kPanelTime + 0.35f, Ease::kOutBack});
  float time = kPanelTime;
  // The time is advanced before it is used, so the first slot pops in at 0.275, the second at 0.3
  // and the eleventh at 0.525.
  for (const auto& slot : levels_.slots) kit::popIn(levelStart, *slot, time += 0.025f);
  // The length is read after every slot has been added, so the results start only when the last
  // one has arrived. Tracks added below this line would not be waited for.
  levelStart.call(levelStart.length(), screen, &UIScript::levelResultStart);
  animator.state("levelStart", levelStart).on("levelStart");

  // The last gauge stays in view for a moment.
  constexpr Span kExit{0.7f, 0.7f + kit::kLeaveTime, Ease::kInOut};
  // The hand-over to the result comes at the end of the fade, at 0.7 plus `kLeaveTime`, together
  // with the hiding of the panel.
  Clip levelEnd = Clip().hide(levels_.object, kExit.end).call(kExit.end, screen, &UIScript::toResult);
  animator
      .state("levelEnd",
             fadeEverything(levelEnd, {.from = 1, .to = 0, .span = kExit, .lowestAlpha = kit::kHandOverAlpha})
                 .blockingTaps())
      .on("levelEnd");
}

/// The field takes touches from the first frame: the banners only fill the time in which the gems gather.
Clip PlayScene::opening(UIScript& screen) const {
  constexpr float kGoTime = 0.95f;
  // Both are switched off at time 0, even if an earlier state of the animator left them on.
  Clip clip = Clip().hide(timeUp_.object, 0).hide(levels_.object, 0);
  fadeEverything(clip, {.from = 0, .to = 1, .span = {0, 0.25f}});
  kit::slideIn(clip, top_.object, {0, 260}, 0.05f);
  kit::slideIn(clip, bottom_.object, {0, -260}, 0.12f);

  const Banner ready(page_, "readyBanner", kFieldCentre, texts::kReady, kit::kIvory);
  ready.open(clip.sound("ready", 0.15f), 0.15f);
  // The first banner starts to close at 0.75, and the second opens at 0.95 and starts to close at
  // 1.35.
  ready.close(clip, kGoTime - 0.2f);
  const Banner go(page_, "goBanner", kFieldCentre, texts::kGo, kit::kGold);
  go.open(clip.sound("go", kGoTime), kGoTime);
  go.close(clip, kGoTime + 0.4f);
  // The game starts as the second banner opens and not at the end of the clip, so that banner is
  // still in view when play begins.
  return clip.call(kGoTime, screen, &UIScript::MainGameStart);
}

Clip& PlayScene::fadeEverything(Clip& clip, const Fade& fade) const {
  const auto from = fade.from;
  const auto to = fade.to;
  const auto span = fade.span;
  const auto lowestAlpha = fade.lowestAlpha;
  // All three sources are faded, whichever of them is playing. The lambda copies the pointer,
  // because the loop variable is gone by the time the clip runs.
  for (AudioSource* music : {&mainBGM_, &zoneBGM_, &kankyo_}) {
    clip.tween(from, to, span, [music](float volume) { music->setVolume(volume); });
  }
  // Both ends are raised to the floor: from 1 to 0 with a `lowestAlpha` of 0.1 becomes 1 to 0.1
  // for the picture, while the volume still reaches 0. With the default of 0 the values pass
  // unchanged. The result is the clip that was passed in, so calls can be chained.
  return clip.fade(root_, std::max(from, lowestAlpha), std::max(to, lowestAlpha), span);
}

GameObject& PlayScene::addClocksAndCoins() const {
  // The clock is given the field as an object only: at this point `buildField` has not run, so the
  // field's script cannot be looked up yet.
  clock_.add<timeScript>({.face = clockView_.face,
                          .timeEff = clockView_.timeEff,
                          .Main = field_,
                          .sysObj = stage_.system,
                          .gameUI = canvas_,
                          .cdSE = kit::sound("cdSE"),
                          .endSE = kit::sound("endSE")});
  zoneTimer_.add<zoneTimerScript>({.face = gauges_.zoneTimer, .Main = field_});

  GameObject& coinPool = root_.addChild("coinPool");
  // The coin template refers back to the pool, so the pool object is created first and gets its
  // script afterwards.
  coinPool.add<coinObjPoolScript>({.coinRoot = top_.coinRoot,
                                   .coinObj = coinTemplate({.goal = top_.coinRoot,
                                                            .coinNum = top_.coinCount,
                                                            .coinPool = coinPool,
                                                            .sysObj = stage_.system,
                                                            .Main = field_}),
                                   .coinEff = coinArrivalTemplate()});
  return coinPool;
}

// The coin pool comes in as a parameter because it is not a member like the clocks and the gauges.
// The flying item heads for the same `itemRoot` in the bottom bar that the screen script uses.
void PlayScene::addField(GameObject& coinPool) const {
  buildField(
      {.root = root_,
       .Main = field_,
       .grav = grav_,
       .adObj = stage_.ads,
       .sysObj = stage_.system,
       .coinPool = coinPool,
       .canvas = canvas_,
       .MainTime = clock_,
       .ZoneTime = zoneTimer_,
       .scoreObj = top_.score,
       .zoneGauge = gauges_.zone,
       .blackGauge = gauges_.black,
       .mainBGM = mainBGM_,
       .zoneBGM = zoneBGM_,
       .ItemObj = flyingItemTemplate({.goal = bottom_.itemRoot, .canvas = canvas_, .sysObj = stage_.system}),
       .coinGene = coinBurstTemplate(coinPool)});
}

void PlayScene::addDeveloperMenu() const {
  // A hand that shows the finger, for recording the game. It is in the world, not on the canvas, so its
  // picture is sized in world units.
  GameObject& hand = root_.addChild("hand");
  // One above the sum of the HUD's order and the developer menu's, so that the finger is drawn
  // over both.
  hand.order = kHudOrder + kit::kDeveloperOrder + 1;
  hand.setActive(false);
  hand.add<handScript>({.handImg = kit::picture(hand, "hud/hand00", {0.1f, -0.33f}, {0.66f, 0.88f}),
                        .hand00 = "hud/hand00",
                        .hand01 = "hud/hand01"});

  auto& field = field_.get<tumScript>();
  auto& clock = clock_.get<timeScript>();
  // The entries capture references to scripts and objects that belong to the scene, so they stay
  // valid after this method has returned.
  kit::developerMenu(canvas_, {{"End the game", [&field] { field.endButtonCalc(); }},
                               {"Drop an item", [&field] { field.debugStone(); }},
                               {"Start a zone", [&field] { field.debugZoneCalc(); }},
                               {"Earn 10,000 coins", [&field] { field.coinAddCalc(); }},
                               {"Freeze the clock", [&clock] { clock.TimeFlagCalc(); }},
                               {"Show the finger", [&hand] { hand.setActive(!hand.activeSelf()); }}});
}

}  // namespace

// The temporary lives until the end of this statement, which covers the whole of `build()`.
void buildPlay(const Stage& stage) { PlayScene(stage).build(); }

}  // namespace quill
