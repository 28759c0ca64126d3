/*
 * Builds the score, level and coin cards of the result screen as trees of game objects, and
 * returns with each card the references that its phase works on. The cards start out without
 * values: the numbers, the gauge and most captions are left for the phases to fill. Two small
 * components look at a number and at a gauge in every frame and turn changes into sound, sparks
 * and movement, so whatever drives those values need not know about the effects. Other effects
 * play whenever their object is switched on.
 */
#include "scenes/result/result_cards.h"

#include <utility>

#include "menus/result/level_script.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/missions/mission_panel.h"
#include "scenes/result/celebrations.h"
#include "scenes/texts/result_texts.h"

namespace quill {
namespace {

// The level and coin cards follow the width of the mission panel, which stands between them on the
// sheet; the score card is 30 wider.
constexpr float kCardWidth = kMissionPanelSize.x;

/// Tells its object's animator when a number starts to climb ("count") and when it has stopped ("land").
class CountWatcher : public Component {
 public:
  explicit CountWatcher(scoreScript& number) : number_(number) {}

 private:
  /// A small score does not change its whole part in every frame.
  static constexpr int kFramesOfRest = 3;

  // Starting from 0 means that a score which stays at 0 sends neither trigger.
  void onEnable() override { last_ = framesLeft_ = 0; }

  // The exchange stores the new number and yields the one of the frame before. If the number
  // changes in frame 10 and then stands still, frames 11 and 12 bring `framesLeft_` from 3 down to
  // 1, and frame 13 sends "land".
  void onUpdate() override {
    if (number_->shown() != std::exchange(last_, number_->shown())) {
      // Only the first change after a rest sends "count". Later changes just renew the wait, so
      // the trigger is not sent again while the number climbs.
      if (framesLeft_ == 0) object().get<Animator>().setTrigger("count");
      framesLeft_ = kFramesOfRest;
    } else if (framesLeft_ > 0 && --framesLeft_ == 0) {
      object().get<Animator>().setTrigger("land");
    }
  }

  Ref<scoreScript> number_;
  long last_ = 0;
  int framesLeft_ = 0;
};

/// Rides on the end of a gauge's bar, and throws sparks while that moves.
class GaugeTip : public Component {
 public:
  GaugeTip(Image& bar, ParticleSystem& sparks, GameObject& glow) : bar_(bar), sparks_(sparks), glow_(glow) {}

 private:
  // With 1, a full bar, as the last fill, the first frame after switching on is not taken for a
  // rise, however far the gauge is already filled.
  void onEnable() override {
    last_ = 1;
    glow_->alpha = 0;
  }

  void onUpdate() override {
    // A fill that drops, as from 0.9 back to 0.1, is no rise: the tip jumps back with the bar and
    // the sparks stop for that frame.
    const bool rising = bar_->fillAmount > last_;
    last_ = bar_->fillAmount;
    // The bar's origin is its middle. On a bar 650 wide, a fill of 0.75 puts the tip at 0.25 * 650
    // = 162.5, and an empty bar puts it at -325.
    object().position.x = (last_ - 0.5f) * bar_->size.x;
    // Each frame closes a fifth of the remaining gap: from 0 the glow goes to 0.2, 0.36 and 0.488
    // while the bar rises, and it fades out the same way.
    glow_->alpha += ((rising ? 1.f : 0.f) - glow_->alpha) * 0.2f;
    // The comparison with `playing()` limits the calls to the frames in which the sparks have to
    // start or stop.
    if (rising != sparks_->playing()) rising ? sparks_->play() : sparks_->stop();
  }

  Ref<Image> bar_;
  Ref<ParticleSystem> sparks_;
  Ref<GameObject> glow_;
  float last_ = 1;
};

/// It trembles and ticks as it counts, and lands with a flash.
GameObject& finalScore(GameObject& card, Vec2 at) {
  // The holder keeps its own scale. The clips scale only the digits, so the burst beside them is
  // not squeezed along.
  GameObject& holder = card.addChild("finalScoreHolder", at);
  scoreScript& number = kit::number(holder, "finalScore", {0, 0}, {.size = 164, .width = 800});
  GameObject& burst = holder.addChild("burst");
  burst.setActive(false);
  kit::flash(burst, {.radius = 420, .colour = withAlpha(kit::kPaleGold, 0.7f)});
  kit::sparks(burst, {.radius = 380, .colour = kit::kGold, .count = 26});

  GameObject& digits = number.object();
  // The watcher looks for the animator on its own object, so both must sit on the holder. It looks
  // only when it sends a trigger, which is why it can be added first.
  holder.add<CountWatcher>(number);
  auto& animator = holder.add<Animator>();
  animator.state("rest", Clip().hide(burst, 0));
  // One round lasts 0.066 seconds, so the tick at its start sounds about fifteen times a second
  // until "land" takes over.
  animator.state("count", Clip().sound("levelPlusSE", 0).scale(digits, 0.93f, 0.9f, {0, 0.066f}).loop())
      .on("count");
  animator
      .state("land",
             Clip().sound("select", 0).show(burst, 0).scale(digits, 1.25f, 1, {0, 0.7f, Ease::kOutElastic}))
      .on("land");
  return digits;
}

/// The result's rules stretch this to the width of the score, about 200 to 400 canvas units, and 189 high.
/// What is in it is sized in those stretched units: 1 x 1 covers the score.
GameObject& scoreSparkle(GameObject& card, Vec2 at) {
  GameObject& sparkle = card.addChild("sparkle", at);
  // On a score 300 wide and 189 high, this glow of 3.1 x 1.7 covers about 930 x 321 canvas units.
  kit::light(sparkle, "fx/glow", {0, 0}, {3.1f, 1.7f}, withAlpha(kit::kViolet, 0.6f));
  kit::glitter(sparkle, {0, 0}, {.area = {2.1f, 0.9f}, .starSize = 0.3f, .perSecond = 7});
  playOnEnable(sparkle, Clip().fade(sparkle, 0, 1, {0, 0.4f}));
  return sparkle;
}

struct Readout {
  Text& caption;
  GameObject& number;
};

/// A caption as wide as the number under it.
Readout readout(GameObject& parent, const std::string& name, Vec2 at, const kit::NumberLook& look) {
  // The caption's object is named after the number: "rank" gives "rankText". It has no text yet,
  // so the caller must localize it or hand it to a phase that fills it.
  return {kit::label(parent, name + "Text", at + Vec2(0, 34), kit::caption({look.width, 52}, 34)),
          kit::number(parent, name, at - Vec2(0, 26), look).object()};
}

GameObject& levelMedal(GameObject& medal, const Stage& stage) {
  kit::picture(medal, "result/medal", {0, 0}, Vec2(216));
  kit::label(medal, "word", {0, 43}, kit::caption({104, 36}, 26).coloured(kit::kPaleGold), texts::kLevel);

  GameObject& level = medal.addChild("level", {0, -16});
  // The scale reaches everything below `level`, so digits that are `kPitch` apart in the row stand
  // 1.5 times as far apart on the medal.
  level.scale = Vec3(1.5f);
  GameObject& subRoot = level.addChild("subRoot");
  level.add<levelScript>({.Sys = stage.system,
                          .subRoot = subRoot,
                          .digits = kit::digitRow(subRoot, {levelScript::kPitch, 0},
                                                  {.places = 3, .pitch = levelScript::kPitch})});
  return level;
}

Image& levelGauge(GameObject& card, Vec2 at, Vec2 size) {
  Image& bar = kit::gauge(card, "levelGauge", at, size);
  GameObject& tip = bar.object().addChild("tip");
  GameObject& glow = kit::light(tip, "fx/glow", {0, 0}, {130, 150}, kit::kIvory).object();
  // An area without width but as high as the bar lets the sparks spring from its whole end. They
  // must not play on enabling, because `GaugeTip` decides when they run.
  auto& sparks = tip.addChild("sparks").add<ParticleSystem>({.sprite = "fx/spark",
                                                             .colours = {kit::kMint, kit::kIvory},
                                                             .rate = 45,
                                                             .playOnEnable = false,
                                                             .trail = true,
                                                             .area = {0, size.y},
                                                             .direction = {70, 290},
                                                             .speed = {40, 170},
                                                             .life = {0.3f, 0.7f},
                                                             .size = {24, 54},
                                                             .endSize = 0.2f});
  tip.add<GaugeTip>(bar, sparks, glow);
  return bar;
}

}  // namespace

ScoreCard addScoreCard(GameObject& sheet, Vec2 at) {
  constexpr Vec2 kScorePlace{0, 132};
  constexpr Vec2 kHeadingPlace{0, 396};
  GameObject& card = kit::panel(sheet, "scoreCard", at, {kCardWidth + 30, 600});

  kit::picture(card, "light/faint_gold_glow", kHeadingPlace, {900, 260});
  addLaurels(card, kHeadingPlace, {.gap = 345, .height = 230, .angle = 78});
  Text& heading = kit::label(card, "heading", kHeadingPlace, kit::heading({440, 112}, 80).unwrapped());

  GameObject& radiance = card.addChild("radiance", kScorePlace);
  kit::rays(radiance, {0, 0}, 430, withAlpha(kit::kGold, 0.5f));
  // The rays open from nothing into a flat ellipse each time the radiance is switched on: a radius
  // of 430 becomes 537.5 across and 236.5 upwards.
  playOnEnable(radiance, Clip().stretch(radiance, {0, 0}, {1.25f, 0.55f}, {0.2f, 0.8f}));
  GameObject& sparkle = scoreSparkle(card, kScorePlace);
  GameObject& score = finalScore(card, kScorePlace);

  const Readout levelBonus =
      readout(card, "levelBonus", {-215, -30}, {.size = 54, .width = 390, .colour = kit::kMint});
  const Readout itemBonus =
      readout(card, "itemBonus", {215, -30}, {.size = 54, .width = 390, .colour = kit::kIce});
  kit::picture(card, "ui/hairline", {0, -30}, {120, 6}).object().rotation.z = 90;

  GameObject& best = kit::well(card, "best", {0, -185}, {860, 146});
  kit::picture(best, "ui/star", {-368, 0}, Vec2(84));
  const Readout highScore =
      readout(best, "highScore", {-160, 0}, {.size = 58, .width = 310, .colour = kit::kPaleGold});
  kit::picture(best, "icons/trophy", {85, 0}, Vec2(80));
  const Readout rank = readout(best, "rank", {270, 0}, {.size = 58, .width = 270, .colour = kit::kPaleGold});
  // The score phase's setup has no place for this caption, so it gets its text here. The other
  // three captions go to the phase.
  kit::localize(rank.caption, texts::kRank);

  const NewRecordMarker marker = addNewRecordMarker(card, {0, 276}, radiance);
  // The readouts and the marker are locals, but they hold references to objects in the scene, so
  // the returned setup stays valid after they are gone. The rank's number is passed on separately,
  // since it belongs to the rank setup and not to this phase.
  return {card,
          {.finalScoreObj = score,
           .highScoreObj = highScore.number,
           .levelBObj = levelBonus.number,
           .itemBObj = itemBonus.number,
           .newRecord = marker.root,
           .tincle0Obj = sparkle,
           .resultText = heading,
           .newRecordText = marker.text,
           .highScoreText = highScore.caption,
           .levelBonusText = levelBonus.caption,
           .itemBtxt = itemBonus.caption},
          rank.number};
}

LevelCard addLevelCard(GameObject& sheet, Vec2 at, const Stage& stage) {
  constexpr Vec2 kMedalPlace{-345, 0};
  constexpr float kGaugeX = 105;
  GameObject& card = kit::plate(sheet, "levelCard", at, {kCardWidth, 180});

  // The words have a node of their own because the level-up banner takes their place for a while.
  // The gauge hangs on the card itself and stays in view.
  GameObject& words = card.addChild("words");
  // Caption and number keep to the ends of the gauge, which spans -220 to 430: the caption starts
  // at -35 - 180 = -215, and the number's box ends at 330 + 95 = 425.
  kit::label(words, "experience", {kGaugeX - 140, 36}, kit::caption({360, 56}, 38, Align::kLeft),
             texts::kExperience);
  GameObject& exp =
      kit::number(words, "exp", {kGaugeX + 225, 36}, {.size = 58, .width = 190, .colour = kit::kMint})
          .object();
  Image& gauge = levelGauge(card, {kGaugeX, -34}, {650, 50});

  GameObject& effPos = card.addChild("effPos", kMedalPlace);
  GameObject& medal = card.addChild("medal", kMedalPlace);
  // Braced initialisers run from left to right, so the medal has its picture and digits before the
  // level-up effect is added to it. The banner's offset is measured from the medal: 105 - (-345) =
  // 450.
  return {card,
          {.expObj = exp,
           .levelGage = gauge,
           .levelRoot = levelMedal(medal, stage),
           .effPos = effPos,
           .levelUpEff = levelUpEffect(medal, words, kGaugeX - kMedalPlace.x),
           .levelUpSE = kit::sound("levelUpSE")}};
}

CoinCard addCoinCard(GameObject& sheet, Vec2 at) {
  constexpr Vec2 kHeapPlace{-375, 0};
  constexpr Vec2 kBalancePlace{250, 0};
  GameObject& card = kit::plate(sheet, "coinCard", at, {kCardWidth, 170});

  kit::light(card, "fx/glow", kHeapPlace, Vec2(220), withAlpha(kit::kGold, 0.35f));
  for (const Vec2 offset : {Vec2(-26, -20), Vec2(28, -16), Vec2(0, 20)}) {
    kit::picture(card, "ui/coin", kHeapPlace + offset, Vec2(84));
  }
  const Readout earned =
      readout(card, "earned", {-165, 0}, {.size = 60, .width = 260, .colour = kit::kCoinGold});
  kit::localize(earned.caption, texts::kCoinsEarned);
  kit::picture(card, "icons/next", {8, 0}, Vec2(56));
  GameObject& balance = kit::coinBalance(card, "balance", kBalancePlace, 390).object();

  // While the label counts down, coins leap from the heap to the balance.
  GameObject& adding = card.addChild("addCoins");
  // The leaping coins have no switch of their own. They start with this object, so it has to stay
  // off until coins are added.
  adding.setActive(false);
  // Speed, gravity and life belong together. At about 1415 units a second and 42 degrees, a coin
  // rises some 107 units and after 0.45 seconds is back at its starting height, about 473 to the
  // right. From -375 that is x = 98, just inside the balance, whose left end is at 55. A change to
  // one of the three needs the others adjusted.
  adding.addChild("leaping", kHeapPlace)
      .add<ParticleSystem>({.sprite = "ui/coin",
                            .blend = Blend::kNormal,
                            .rate = 20,
                            .direction = {38, 46},
                            .speed = {1400, 1430},
                            .gravity = {0, -4200},
                            .life = 0.45f,
                            .size = {48, 62},
                            .fadeOut = 0.1f,
                            .spin = {-400, 400}});
  kit::glitter(adding, kBalancePlace, {.area = {380, 90}, .starSize = 80, .perSecond = 16});
  GameObject& tag = kit::pill(adding, "tag", kBalancePlace + Vec2(70, 76), {210, 72});
  Text& added = kit::label(tag, "addCoinText", {0, 2}, kit::heading({170, 60}, 46));
  Clip appear;
  playOnEnable(adding, kit::popIn(appear, tag, 0));

  return {card,
          {.quillCoinsObj = earned.number,
           .quillCoins2Obj = balance,
           .addCoins = adding,
           .addCoinText = added,
           .coinSE = kit::sound("coinSE")}};
}

}  // namespace quill
