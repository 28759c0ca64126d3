/*
 * Writes the moves of a small field of gems into a demo's clip. The constructor builds the gems at
 * once; the methods that act change the `Gem` records straight away, so that these tell how things
 * stand at the script's `now`, and record the matching animation to be played later. The slow ones
 * also move `now` on, so the order of the calls is the order of the film. The recorded callbacks
 * hold references to views, texts and images, never to a `Gem`, because the field is gone by the
 * time the clip plays.
 */
#include "scenes/how_to/demo_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/play/effects/flares.h"
#include "scenes/play/effects/gem_effect.h"

namespace quill {
namespace {

// The rows add up to 24 cells, and `kDeal` must hold a number for each: `kDeal.at` throws in the
// constructor if the rows grow without it.
constexpr std::array kRowLengths{4, 5, 6, 5, 4};
constexpr std::array kDeal{2, 4, 1, 5, 3, 6, 2, 4, 1, 5, 1, 3, 5, 6, 2, 4, 2, 6, 1, 3, 5, 3, 4, 2};
/// Between the middles of two gems, in radii.
constexpr float kSpacing = 2.12f;

void addSplinters(GameObject& effect, float radius, Colour colour) {
  effect.addChild("splinters")
      .add<ParticleSystem>({.sprite = "fx/shard",
                            .blend = Blend::kNormal,
                            .colours = {colour, glm::mix(colour, kWhite, 0.5f)},
                            .burst = int(radius / 8),
                            .speed = {radius * 2, radius * 5},
                            .drag = 2.5f,
                            .gravity = {0, -900},
                            .life = {0.5f, 0.9f},
                            .size = {30, 60},
                            .angle = {0, 360},
                            .spin = {-500, 500}});
}

}  // namespace

// `gems_.size()` is the number of the cell being built, since a gem joins the list last. With a
// radius of 62, cells are 131 apart in a row and the rows 114 apart.
DemoField::DemoField(Demo& demo, Vec2 centre, float gemRadius)
    : demo_(demo), centre_(centre), gemRadius_(gemRadius) {
  const Vec2 pitch = kSpacing * gemRadius * Vec2(1, std::sqrt(0.75f));
  float y = float(kRowLengths.size() - 1) / 2;
  for (const int length : kRowLengths) {
    for (int column = 0; column < length; ++column) {
      const Vec2 at = centre + pitch * Vec2(float(column) - float(length - 1) / 2, y);
      const int id = kDeal.at(gems_.size());
      GameObject& object = demo.stage.addChild("gem", at);
      GemView& view = kit::gem(object, {0, 0}, gemRadius, id);
      // Turns only the view, by -30 to 29 degrees, so that the figure and the fuse on `object`
      // stay upright.
      view.object().rotation.z = float(gems_.size() * 47 % 60) - 30;
      Image& fuse = kit::light(object, "field/fuse", {0, 0}, Vec2(gemRadius * 2.4f), kit::kPaleGold);
      fuse.fill = Fill::kClockwiseFromTop;
      fuse.fillAmount = 0;
      const TextStyle figure =
          kit::heading(Vec2(gemRadius * 2), gemRadius * 0.85f).coloured(kit::kIvory).outlined(4);
      gems_.push_back({object, view, kit::label(object, "count", {0, 2}, figure), fuse, at, id});
    }
    --y;
  }
}

// Changes record and view at once instead of at `now`, so the new gem is there from the first
// frame, wherever in the script the call stands.
void DemoField::put(const Cells& cells, int gemId) {
  for (const std::size_t cell : cells) gems_.at(cell).view.show(gems_.at(cell).id = gemId);
}

DemoField::Cells DemoField::all() const {
  Cells cells;
  for (std::size_t cell = 0; cell < gems_.size(); ++cell) {
    if (!gems_[cell].gone) cells.push_back(cell);
  }
  return cells;
}

void DemoField::trace(const Cells& chain) {
  // Long chains are drawn faster: 0.35 seconds a link for 4 gems, 0.2 for 7, and never less than
  // 0.14, which 12 gems reach.
  const float stroke = std::clamp(1.4f / float(chain.size()), 0.14f, 0.35f);
  GameObject& thread = demo_.effect({0, 0});
  const auto lightUp = [&](std::size_t cell) {
    demo_.appear(
        kit::light(thread, "fx/glow", place(cell), Vec2(gemRadius_ * 2), kit::kThreadLight).object());
  };

  demo_.press(place(chain.front()));
  lightUp(chain.front());
  // Dims what cannot be linked. Members of the chain are spared even if their number differs from
  // the first one's, as when diamonds and other gems are mixed.
  for (const std::size_t cell : all()) {
    const bool linkable = gems_[cell].id == gems_.at(chain.front()).id;
    if (linkable || std::find(chain.begin(), chain.end(), cell) != chain.end()) continue;
    const float end = demo_.now + stroke * float(chain.size() - 1) + 0.3f;
    demo_.clip.keys({{demo_.now, 1}, {demo_.now + 0.15f, 0.5f}, {end, 0.5f}, {end + 0.2f, 1}},
                    [&view = gems_[cell].view](float light) {
                      view.colour = {Vec3(light), 1};
                    });
  }
  for (std::size_t link = 1; link < chain.size(); ++link) {
    const Vec2 way = place(chain[link]) - place(chain[link - 1]);
    const float length = glm::length(way);
    // The strand's origin lies on the earlier gem and its picture half a length further on, so
    // stretching it from 0 to 1 makes it grow out of that gem. `dragTo` has the same span and
    // easing, which keeps the tip under the finger, and must come second because it moves `now`.
    GameObject& strand = thread.addChild("strand", place(chain[link - 1]));
    strand.rotation.z = glm::degrees(std::atan2(way.y, way.x));
    kit::light(strand, "fx/thread", {length / 2, 0}, {length, gemRadius_ * 1.2f}, kit::kThreadLight);
    demo_.clip.stretch(strand, {0, 1}, {1, 1}, demo_.lasting(stroke, Ease::kLinear));
    demo_.dragTo(place(chain[link]), stroke);
    lightUp(chain[link]);
  }
  demo_.lift();
  demo_.vanish(thread);
}

// The sums travel along the chain: four single gems give 2, 3 and 4, and a gem that is already
// merged brings its whole number. The last gem keeps its kind.
void DemoField::merge(const Cells& chain) {
  constexpr float kStep = 0.12f;
  for (std::size_t link = 1; link < chain.size(); ++link) {
    absorb(gems_.at(chain[link - 1]), gems_.at(chain[link]), kStep);
    demo_.wait(kStep);
    setMerged(gems_.at(chain[link]), gems_.at(chain[link]).merged + gems_.at(chain[link - 1]).merged);
  }
  settle();
}

void DemoField::gather(const Cells& cells) {
  constexpr float kFlight = 0.5f;
  Gem& last = gems_.at(cells.back());
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) absorb(gems_.at(cells[i]), last, kFlight);
  demo_.wait(kFlight);
  demo_.firework(last.at, gemRadius_ * 4, lightOfGem(last.id));
  setMerged(last, int(cells.size()));
  settle();
}

// Draws every gem to the middle and parts those that overlap, again and again, as the real field does.
void DemoField::settle() {
  constexpr int kRounds = 120;
  const Cells cells = all();
  std::vector<Vec2> places;
  places.reserve(cells.size());
  for (const std::size_t cell : cells) places.push_back(place(cell));

  for (int round = 1; round <= kRounds; ++round) {
    // The pull weakens to nothing by the last round, which therefore only parts what still
    // overlaps.
    const float pull = 0.03f * (1 - float(round) / kRounds);
    for (std::size_t a = 0; a < cells.size(); ++a) {
      places[a] = glm::mix(places[a], centre_, pull);
      for (std::size_t b = 0; b < a; ++b) {
        const float radiusA = radiusOf(gems_[cells[a]]);
        const float radiusB = radiusOf(gems_[cells[b]]);
        const Vec2 way = places[a] - places[b];
        const float overlap = (radiusA + radiusB) * kSpacing / 2 - glm::length(way);
        if (overlap <= 0) continue;
        // The two together move by the whole overlap, the bigger gem by less: with radii of 62 and
        // 124, the small one takes two thirds.
        const Vec2 push = glm::normalize(way) * overlap / (radiusA + radiusB);
        places[a] += push * radiusB;
        places[b] -= push * radiusA;
      }
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i)
    moveTo(gems_[cells[i]], places[i], demo_.lasting(kSettleTime));
  demo_.wait(kSettleTime);
}

void DemoField::shuffle() {
  // It has no factor in common with the number of cells, so each gem gets a cell of its own.
  constexpr std::size_t kStride = 7;
  // Copied before the loop, since `moveTo` overwrites `gem.at`. Cell 0 goes to home 5, cell 1 to
  // 12, cell 3 to 2, and no gem to its own.
  std::vector<Vec2> homes;
  homes.reserve(gems_.size());
  for (const Gem& gem : gems_) homes.push_back(gem.at);
  for (std::size_t cell = 0; cell < gems_.size(); ++cell) {
    Gem& gem = gems_[cell];
    moveTo(gem, glm::mix(centre_, gem.at, 1.55f), demo_.lasting(0.4f));
    moveTo(gem, homes[(cell * kStride + 5) % homes.size()],
           {demo_.now + 0.4f, demo_.now + 1.2f, Ease::kInOut});
  }
  demo_.wait(1.2f);
}

// Does not move `now`, so the caller has to wait out the time. `seconds` must be above 0.05 for
// the keys to stay in order.
void DemoField::burnFuse(std::size_t cell, Fuse burning) {
  const auto seconds = burning.seconds;
  const auto left = burning.left;
  Image& fuse = gems_.at(cell).fuse;
  const float now = demo_.now;
  demo_.clip.keys(
      {{now, 0}, {now + 0.05f, 1}, {now + seconds, left, Ease::kLinear}, {now + seconds + 0.05f, 0}},
      [&fuse](float share) { fuse.fillAmount = share; });
}

// The gem only fades and keeps its record, so `place` still answers and `turnInto` can bring it
// back.
void DemoField::burst(std::size_t cell) {
  Gem& gem = gems_.at(cell);
  gem.gone = true;
  demo_.vanish(gem.object);
  GameObject& effect = demo_.effect(gem.at);
  kit::flash(effect, {.radius = radiusOf(gem) * 1.8f, .colour = lightOfGem(gem.id)});
  kit::shockRing(effect, {.radius = radiusOf(gem) * 1.6f, .colour = lightOfGem(gem.id)});
  addSplinters(effect, radiusOf(gem), lightOfGem(gem.id));
}

void DemoField::explode(std::size_t cell) {
  const Gem& gem = gems_.at(cell);
  // Goes a little past the gems that lie against it: with a `gemRadius_` of 62, a merged gem of 5
  // has a reach of 238, and a settled single neighbour is 213 away. The gem itself, at distance 0,
  // bursts too.
  const float reach = radiusOf(gem) + gemRadius_ * 1.6f;
  for (const std::size_t other : all()) {
    if (glm::distance(place(other), gem.at) < reach) burst(other);
  }
  demo_.firework(gem.at, reach * 1.4f, lightOfGem(gem.id));
  addFlares(demo_.effect(gem.at),
            {{.sprite = "fx/starburst", .from = reach * 2, .to = reach * 4.5f, .life = 0.8f, .turn = 20}});
}

void DemoField::turnInto(std::size_t cell, int gemId) {
  Gem& gem = gems_.at(cell);
  if (std::exchange(gem.gone, false)) demo_.clip.fade(gem.object, 0, 1, demo_.lasting(0.15f));
  gem.id = gemId;
  demo_.clip.set(demo_.now, [&view = gem.view, gemId] { view.show(gemId); });
  setMerged(gem, 1);
  kit::flash(demo_.effect(gem.at), {.radius = gemRadius_ * 1.8f, .colour = kWhite});
}

float DemoField::radiusOf(const Gem& gem) const { return gemRadius_ * std::sqrt(float(gem.merged)); }

// `gem.at` becomes the goal at once, though the gem is on its way until `span` ends. The next move
// starts from there, so the spans of one gem must follow each other.
void DemoField::moveTo(Gem& gem, Vec2 at, Span span) {
  demo_.clip.move(gem.object, std::exchange(gem.at, at), at, span);
}

void DemoField::absorb(Gem& from, Gem& into, float seconds) {
  from.gone = true;
  moveTo(from, into.at, demo_.lasting(seconds, Ease::kIn));
  demo_.clip.hide(from.object, demo_.now + seconds);
}

void DemoField::setMerged(Gem& gem, int merged) {
  const float before = std::sqrt(float(std::exchange(gem.merged, merged)));
  demo_.clip.scale(gem.object, before, std::sqrt(float(merged)), demo_.lasting(0.2f, Ease::kOutBack));
  // `merged` is copied, for the record may have gone further by the time this plays. A merged gem
  // lies over the single ones.
  demo_.clip.set(demo_.now, [&object = gem.object, &count = gem.count, merged] {
    object.order = merged > 1 ? 1 : 0;
    count.text = merged > 1 ? std::to_string(merged) : "";
  });
}

}  // namespace quill
