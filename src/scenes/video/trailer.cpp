/*
 * Builds the pictures of the rewarded video and puts their scripted motion on one clip.
 * buildTrailer makes the backdrop, then hands the same clip to one helper after another, and each
 * adds its objects and their tracks. What ties the helpers together is the set of time marks
 * below, from the tracing through the merging and the burst to the logo. Nothing here plays the
 * clip: the caller adds its own tracks and gives it to an animator.
 */
#include "scenes/video/trailer.h"

#include <cmath>

#include "data/gem_ids.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/logo.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/texts/video_texts.h"

namespace quill {
namespace {

// Seconds from the start of the clip, in rising order. Other spans are cut out of the gaps:
// tracing needs more than 0.15 s before `kMergeStart`, and the bystanders need more than 0.4 s
// between `kMergeStart` and `kBurstTime`, or a span would end before it starts.
constexpr float kTraceStart = 0.55f;
constexpr float kMergeStart = 1.65f;
constexpr float kBurstTime = 2.8f;
constexpr float kLogoTime = 3.5f;

// Neighbours stand 178 apart in a row and about 180 apart across rows (89 by 156), so gems 158
// wide leave a gap of about 20.
constexpr float kGemRadius = 79;
constexpr Colour kRubyLight = rgb(0xff4a66);

/// A place in a honeycomb of gems.
constexpr Vec2 cell(float column, float row) { return {column * 178, row * 156}; }

/// In the order of tracing. It ends in the middle.
constexpr std::array kChain = {cell(-1, -2),  cell(-1.5f, -1), cell(-1, 0),    cell(-0.5f, 1),
                               cell(0.5f, 1), cell(1, 0),      cell(0.5f, -1), cell(0, 0)};
// The rest of a 19-cell honeycomb with rows of 3, 4, 5, 4 and 3. The middle cell must stay out of
// this list, since addBystanders normalizes each place and a zero vector has no direction.
constexpr std::array kBystanders = {cell(-1, 2),    cell(0, 2),  cell(1, 2), cell(-1.5f, 1),
                                    cell(1.5f, 1),  cell(-2, 0), cell(2, 0), cell(-0.5f, -1),
                                    cell(1.5f, -1), cell(0, -2), cell(1, -2)};

// Returns the outer object for callers to move, scale and fade. The pop-in plays on the inner one
// and the sway on the gem itself, so that these motions combine instead of overwriting each other.
GameObject& addGem(Clip& clip, GameObject& field, Vec2 at, int id) {
  GameObject& place = field.addChild("place", at);
  GameObject& body = place.addChild("body");
  kit::sway(kit::gem(body, {0, 0}, kGemRadius, id).object(),
            {.degrees = 16, .period = 2.5f + 0.2f * float(id)});
  // The field opens from the middle outwards: 0 s at the centre, 178 / 1600 = 0.11 s one column
  // away.
  kit::popIn(clip, body, glm::length(at) / 1600);
  return place;
}

void addBystanders(Clip& clip, GameObject& field) {
  for (std::size_t i = 0; i < kBystanders.size(); ++i) {
    const Vec2 at = kBystanders[i];
    GameObject& gem = addGem(clip, field, at, 1 + int(i % 6));
    // By 2.7 s all bystanders are on a ring 390 from the middle. Their inner edge is then at 390 -
    // 79 = 311, outside the merged gem, which swells to a radius of about 263.
    const Span makeRoom{kMergeStart + 0.3f, kBurstTime - 0.1f, Ease::kInOut};
    const Span blownAway{kBurstTime, kBurstTime + 0.7f};
    const Vec2 aside = glm::normalize(at) * 390.f;
    clip.move(gem, at, aside, makeRoom)
        .move(gem, aside, aside * 3.f, blownAway)
        .turn(gem, 0, 140, blownAway)
        .fade(gem, 1, 0, {blownAway.start + 0.2f, blownAway.end});
  }
}

/// A beam that grows from one gem to the next during `span`, and goes when `merged`.
void addBeam(Clip& clip, GameObject& field, Vec2 from, Vec2 to, Span span, Span merged) {
  const Vec2 way = to - from;
  const float length = glm::length(way);
  GameObject& beam = field.addChild("beam", from);
  beam.order = 1;
  beam.rotation.z = std::atan2(way.y, way.x) * 180 / kPi;
  // Both pictures are centred half-way along the beam, whose origin is the first gem. Stretching x
  // from 0 to 1 therefore makes them grow from that gem towards the next.
  kit::light(beam, "fx/glow", {length / 2, 0}, {length * 1.8f, 110}, withAlpha(kit::kGold, 0.8f));
  kit::light(beam, "ui/bar", {length / 2, 0}, {length + 14, 14}, kit::kIvory).border = 20;
  clip.stretch(beam, {0, 1}, {1, 1}, span).fade(beam, 1, 0, merged);
}

void addChain(Clip& clip, GameObject& field) {
  constexpr std::size_t kLinks = kChain.size() - 1;
  // Seven links share 0.95 s of tracing and 0.8 s of merging, about 0.136 s and 0.114 s each. The
  // trace is over at 1.5 s and the last merge at 2.45 s, just before the final swell begins at 2.5
  // s.
  constexpr float kTraceStep = (kMergeStart - 0.15f - kTraceStart) / kLinks;
  constexpr float kMergeStep = (kBurstTime - 0.35f - kMergeStart) / kLinks;
  constexpr float kGrowth = 0.27f;

  GameObject& finger = field.addChild("finger");
  finger.order = 2;
  kit::light(finger, "fx/glow", {0, 0}, Vec2(280), kit::kGold);
  kit::spin(kit::light(finger, "fx/spark", {0, 0}, Vec2(260), kWhite).object(), 2);
  clip.fade(finger, 0, 1, {kTraceStart - 0.15f, kTraceStart})
      .fade(finger, 1, 0, {kMergeStart - 0.1f, kMergeStart});

  // One gem travels down the chain, and grows by each that it swallows.
  GameObject& grower = addGem(clip, field, kChain.front(), gem_id::kRuby);
  grower.order = 1;
  for (std::size_t i = 0; i < kLinks; ++i) {
    const auto n = float(i);
    const Span traced{kTraceStart + n * kTraceStep, kTraceStart + (n + 1) * kTraceStep, Ease::kLinear};
    const Span merged{kMergeStart + n * kMergeStep, kMergeStart + (n + 1) * kMergeStep, Ease::kInOut};
    GameObject& next = addGem(clip, field, kChain[i + 1], gem_id::kRuby);
    addBeam(clip, field, kChain[i], kChain[i + 1], traced, merged);
    // The finger runs along the link first. Later the grower takes the same way while the beam
    // fades, and the gem at the far end hides as the grower arrives. Each growth starts at the
    // size where the last one ended: 1 to 1.27, then 1.27 to 1.54.
    clip.move(finger, kChain[i], kChain[i + 1], traced)
        .scale(next, 1, 1.25f, {traced.end, traced.end + 0.3f, Ease::kPulse})
        .move(grower, kChain[i], kChain[i + 1], merged)
        .scale(grower, 1 + n * kGrowth, 1 + (n + 1) * kGrowth, merged)
        .show(next, 0)
        .hide(next, merged.end);
  }
  // The size after the last link, 1 + 7 * 0.27 = 2.89. The swell has to start from it, or the gem
  // would jump.
  constexpr float kFull = 1 + kLinks * kGrowth;
  clip.scale(grower, kFull, kFull * 1.15f, {kBurstTime - 0.3f, kBurstTime, Ease::kInBack})
      .show(grower, 0)
      .hide(grower, kBurstTime);
}

void addBurst(Clip& clip, GameObject& field) {
  GameObject& burst = field.addChild("burst");
  kit::firework(burst, 800, kRubyLight);
  kit::shockRing(burst, {.radius = 950, .colour = kit::kGold, .delay = 0.1f});
  burst.addChild("coins").add<ParticleSystem>({.sprite = "ui/coin",
                                               .blend = Blend::kNormal,
                                               .burst = 40,
                                               .speed = {400, 1500},
                                               .drag = 1.5f,
                                               .gravity = {0, -1100},
                                               .life = {0.8f, 1.3f},
                                               .size = {60, 110},
                                               .fadeOut = 0.3f,
                                               .spin = {-200, 200}});
  clip.hide(burst, 0).show(burst, kBurstTime);
}

void addCaption(Clip& clip, GameObject& page, const Localized& row, float start, float end) {
  GameObject& caption = kit::label(page, "caption", {0, 590}, kit::heading({920, 190}, 124), row).object();
  // Captions share one place, so each is gone by `end`, when the next one may start.
  kit::popIn(clip, caption, start).fade(caption, 1, 0, {end - 0.15f, end});
}

}  // namespace

Clip buildTrailer(GameObject& page) {
  Clip clip;
  kit::light(page, "fx/glow", {0, 0}, Vec2(1300), withAlpha(kit::kViolet, 0.3f));
  kit::rays(page, {0, 0}, 800, withAlpha(kit::kViolet, 0.5f));
  kit::glitter(page, {0, 0}, {.area = {1080, 1900}, .starSize = 60, .perSecond = 14});

  GameObject& field = page.addChild("field", {0, -40});
  GameObject& dial = kit::picture(field, "logo/dial", {0, 0}, Vec2(1060), withAlpha(kWhite, 0.45f)).object();
  clip.turn(dial, 0, -40, {0, kLogoTime, Ease::kLinear}).fade(dial, 1, 0, {kBurstTime, kLogoTime});
  addBystanders(clip, field);
  addChain(clip, field);
  addBurst(clip, field);

  addCaption(clip, page, texts::kTrace, 0.25f, kMergeStart);
  addCaption(clip, page, texts::kMerge, kMergeStart, kBurstTime);
  // Stays 0.3 s into the logo's entrance.
  addCaption(clip, page, texts::kShine, kBurstTime, kLogoTime + 0.3f);
  kit::popIn(clip, kit::logo(page, {0, 60}).object, kLogoTime);
  return clip.lasting(kTrailerTime);
}

}  // namespace quill
