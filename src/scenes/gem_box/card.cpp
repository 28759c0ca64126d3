/*
 * Builds the card that explains a drawn gem, and the stars that land above it. addCard lays out
 * the texts, figures and icon and hands them back as a GemCard, to be filled in by its owner; its
 * entrance plays whenever the root is switched on. addLandingStars makes one row and one clip per
 * tier and returns the animator whose triggers start them. Sounds, fireworks and stars of a row
 * are timed from one running clock, so they shift together when a beat changes.
 */
#include "scenes/gem_box/card.h"

#include "collection/gem_box/star_se_script.h"
#include "collection/texts/gem_labels.h"
#include "scenes/gem_box/tier_colours.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/texts/gem_box_texts.h"

namespace quill {
namespace {

/// The columns of a line of figures.
constexpr Vec2 kBefore{60, 0};
constexpr Vec2 kArrow{190, 0};
constexpr Vec2 kAfter{322, 0};
constexpr float kFigureSize = 52;
constexpr float kFigurePitch = 28.6f;
constexpr float kFigureWidth = 180;

GameObject& addLine(GameObject& card, std::string name, float y, const Localized& caption) {
  GameObject& line = card.addChild(std::move(name), {0, y});
  kit::label(line, "caption", {-225, 0}, kit::caption({360, 70}, 40, Align::kLeft), caption);
  return line;
}

void addArrow(GameObject& line) { kit::picture(line, "box/arrow", kArrow, {56, 40}); }

DigitRow addRank(GameObject& figure, Colour colour) {
  return kit::digitRow(figure, {0, 0}, {.places = 1, .pitch = kFigurePitch, .colour = colour});
}

/// "×1.3"
DigitRow addBonus(GameObject& figure, Colour colour) {
  // The figure is laid out around the point: the digits stand 21 to either side of it, and the
  // sign further left.
  constexpr float kPointX = 15;
  const TextStyle times = kit::heading({44, 76}, kFigureSize).coloured(colour).leftToRight();
  kit::label(figure, "times", {-38, 0}, times, "×");
  kit::picture(figure, "digits/point", {kPointX, 0}, kit::digitSize(kFigurePitch), colour);

  const auto digit = [&](float x) -> Image& {
    return kit::picture(figure, "digits/0", {x, 0}, kit::digitSize(kFigurePitch), colour);
  };
  // The right-hand digit comes first in the row: tenths at x 36, then units at x -6. The point is
  // a fixed picture between them, so it is no part of the row.
  return {{digit(kPointX + 21), digit(kPointX - 21)}, kit::digitSprites()};
}

GemCard::Change addChange(GameObject& card, std::string name, float y, const Localized& caption,
                          DigitRow (*addFigure)(GameObject&, Colour)) {
  // The line holds two alternatives: "normal" with the old figure in white and the new one in
  // mint, and "max" with a word centred on the arrow's column. Both are left switched on here; the
  // owner of the GemCard chooses. addFigure draws both figures, so old and new have the same
  // layout.
  GameObject& line = addLine(card, std::move(name), y, caption);
  GameObject& normal = line.addChild("normal");
  addArrow(normal);
  const DigitRow before = addFigure(normal.addChild("before", kBefore), kWhite);
  const DigitRow after = addFigure(normal.addChild("after", kAfter), kit::kMint);

  GameObject& top = line.addChild("max", kArrow);
  kit::light(top, "fx/glow", {0, 0}, {420, 130}, withAlpha(kit::kGold, 0.5f));
  kit::label(top, "word", {0, 0}, kit::heading({360, 76}, kFigureSize), texts::kMax);
  return {line, normal, top, before, after};
}

GameObject& addNewMark(GameObject& card, Vec2 at) {
  // Mark and badge are separate objects because both are scaled: the card's entrance brings the
  // mark from 2.6 to 1 while the pulse goes on scaling the badge. On one object the two would
  // overwrite each other.
  GameObject& mark = card.addChild("newImg", at);
  GameObject& badge = mark.addChild("badge");
  badge.rotation.z = -12;
  kit::picture(badge, "box/new_badge", {0, 0}, Vec2(230));
  kit::label(badge, "word", {0, 0}, kit::heading({150, 80}, 54).coloured(kit::kIvory).unwrapped(),
             gem_labels::kNew);
  kit::pulse(badge, {.peakScale = 1.08f, .period = 1.1f});
  return mark;
}

/// The tier's colour behind the gem. From the third tier on it also rains sparks.
void addTierLight(GameObject& light, int tier) {
  light.order = -1;
  // The glow widens with the tier, from 1450 for the first to 1900 for the fourth.
  kit::light(light, "fx/glow", {0, 0}, Vec2(1300 + 150 * float(tier)), withAlpha(tierColour(tier), 0.5f));
  if (tier < 3) return;
  std::vector<Colour> colours{tierColour(tier), kit::kIvory};
  // The top tier drops both colours, ivory included, and rains the whole rainbow.
  if (tier == kTierCount) colours.assign(kTierRainbow.begin(), kTierRainbow.end());
  light.addChild("rain", {0, 600})
      .add<ParticleSystem>({.sprite = "fx/spark",
                            .colours = std::move(colours),
                            .rate = 6 * float(tier),
                            .prewarm = true,
                            .area = {1200, 0},
                            .direction = {260, 280},
                            .speed = {180, 380},
                            .life = {3, 5},
                            .size = {36, 90},
                            .fadeIn = 0.1f,
                            .spin = {-90, 90}});
}

}  // namespace

GemCard addCard(GameObject& parent, Vec2 at, Vec2 newMarkAt) {
  GameObject& root = parent.addChild("kaisetuUI");
  root.setActive(false);
  GameObject& card = kit::panel(root, "panel", at, {960, 780});
  Text& name = kit::label(card, "gemName", {0, 298}, kit::heading({780, 104}, 76));
  Text& type = kit::label(card, "gemType", {0, 222}, kit::caption({780, 56}, 38));

  GameObject& skill = kit::well(card, "skill", {0, 62}, {860, 230});
  Image& icon = kit::picture(skill, "skills/small_explosion", {-322, 0}, Vec2(176));
  Text& skillName =
      kit::label(skill, "skillText", {100, 68}, kit::heading({620, 64}, 46).aligned(Align::kLeft));
  Text& skillInfo = kit::label(skill, "skillExplanatoryText", {105, -34},
                               kit::body({630, 136}, 38, Align::kLeft).unwrapped());

  // The base score shares the lower part of the card with the lines of change: it stands at y
  // -205, they at -118, -204 and -290. Shown together they would overlap.
  GameObject& base = card.addChild("baseScore", {0, -205});
  kit::label(base, "caption", {0, 72}, kit::caption({700, 64}, 42), gem_labels::kBaseScore);
  GameObject& baseNumber = kit::number(base, "baseScoreNum", {0, -36}, {.size = 116, .width = 600}).object();

  const GemCard::Change rank = addChange(card, "skillRankUp", -118, gem_labels::kSkillRank, addRank);
  const GemCard::Change bonus = addChange(card, "magUp", -204, gem_labels::kRankBonus, addBonus);
  GameObject& score = addLine(card, "scoreUp", -290, gem_labels::kScore);
  addArrow(score);
  GameObject& before =
      kit::number(score, "baseScoreOriginalNum", kBefore, {.size = kFigureSize, .width = kFigureWidth})
          .object();
  GameObject& after = kit::number(score, "baseScoreNewNum", kAfter,
                                  {.size = kFigureSize, .width = kFigureWidth, .colour = kit::kMint})
                          .object();
  // A child of the root, not of the panel, so the panel's slide does not carry it along.
  GameObject& mark = addNewMark(root, newMarkAt);

  Clip entrance;
  kit::slideIn(entrance, card, {0, -160}, 0.1f);
  kit::popIn(entrance, base, 0.5f);
  float time = 0.35f;
  // The time is raised before it is used, so the lines start at 0.47, 0.59 and 0.71 s.
  for (GameObject* line : {rank.root.get(), bonus.root.get(), &score})
    kit::slideIn(entrance, *line, {-60, 0}, time += 0.12f);
  entrance.fade(mark, 0, 1, {0.6f, 0.7f}).scale(mark, 2.6f, 1, {0.6f, 0.95f, Ease::kOutBack});
  playOnEnable(root, std::move(entrance));

  return {.kaisetuUI = root,
          .gemName = name,
          .gemType = type,
          .skillText = skillName,
          .skillExplanatoryText = skillInfo,
          .skillIconImg = icon,
          .newImg = mark,
          .baseScoreObj = base,
          .baseScoreNum = baseNumber,
          .skillRankUpObj = rank,
          .magUpObj = bonus,
          .ScoreUpObj = score,
          .baseScoreOriginalNum = before,
          .baseScoreNewNum = after};
}

Animator& addLandingStars(GameObject& parent, Vec2 at, Vec2 gemPlace) {
  constexpr float kStarSize = 124;
  constexpr float kFall = 0.22f;
  constexpr float kBeat = 0.3f;

  GameObject& root = parent.addChild("starObj");
  root.setActive(false);
  auto& sounds = root.add<starSEScript>({.starSE = kit::sound("starSE"),
                                         .getGemSE = {kit::sound("getGemASE"), kit::sound("getGemBSE"),
                                                      kit::sound("getGemCSE"), kit::sound("getGemDSE")}});
  auto& animator = root.add<Animator>();
  Clip none;
  std::vector<Clip> landings;
  for (int tier = 1; tier <= kTierCount; ++tier) {
    GameObject& row = root.addChild("stars" + std::to_string(tier), at);
    addTierLight(row.addChild("tierLight", gemPlace - at), tier);
    // "none" gathers a hide for every row, while the clip of a tier switches on its own row and
    // leaves the others alone.
    none.hide(row, 0);
    // The reference holds until the next emplace_back, which may move the clips. The clip of a
    // tier therefore has to be finished within its own turn of the loop.
    Clip& clip = landings.emplace_back().show(row, 0);
    const auto addFirework = [&](Vec2 place, float radius, Colour colour, float time) {
      GameObject& firework = row.addChild("firework", place);
      kit::firework(firework, radius, colour);
      // Hidden from the start of the clip, lit at its moment and switched off a second later,
      // which leaves it ready for the next run.
      clip.hide(firework, 0).show(firework, time).hide(firework, time + 1);
    };

    float time = 0.15f;
    for (int i = 0; i < tier; ++i) {
      // Stars land 0.3 s apart. In the fourth tier that is at 0.45, 0.75, 1.05 and 1.35 s, with
      // the burst on the gem at 1.65.
      time += kBeat;
      // Centres the row: four stars stand at x -186, -62, 62 and 186.
      const Vec2 place{(float(i) - float(tier - 1) / 2) * kStarSize, 0};
      GameObject& star = kit::picture(row, "ui/star", place, Vec2(kStarSize)).object();
      // The fall is counted back from the landing, so the first star starts at 0.23 s and lands at
      // 0.45. It shrinks past its final size to 0.8, and the elastic tween takes over from exactly
      // there.
      const Span fall{time - kFall, time, Ease::kIn};
      clip.fade(star, 0, 1, {fall.start, fall.start + 0.1f})
          .turn(star, 140, 0, fall)
          .scale(star, 3.6f, 0.8f, fall)
          .scale(star, 0.8f, 1, {time, time + 0.4f, Ease::kOutElastic})
          .call(time, sounds, &starSEScript::StarSECalc);
      addFirework(place, 130, kit::kGold, time);
    }
    time += kBeat;
    // The capture refers to the component on the root, not to a local, so it outlives this
    // function along with the animator beside it.
    clip.call(time, [&sounds, tier] { sounds.getGemRankCalc(tier); });
    // The row stands at `at`, so the place of the gem is converted to the row's own coordinates.
    addFirework(gemPlace - at, 260 + 70 * float(tier), tierColour(tier), time);
  }

  animator.state("none", std::move(none));
  for (std::size_t i = 0; i < landings.size(); ++i) {
    // Index 0 holds the first tier, so state and trigger are named one higher.
    const std::string name = std::to_string(i + 1);
    animator.state(name, std::move(landings[i])).on(name);
  }
  return animator;
}

}  // namespace quill
