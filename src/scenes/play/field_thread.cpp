/*
 * Draws a chain from a snapshot of its gems that is renewed in each frame. Before renewing it,
 * `onAnimate` compares the old snapshot with the gems as they are now: that is how it notices a
 * merge, with no call from the chain. A merge starts a short flight, which lives on its own copies
 * and so goes on after the gem has left the field. `onDraw` changes nothing and works from the
 * snapshot and the flights.
 */
#include "scenes/play/field_thread.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/animation/ease.h"
#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"
#include "play/field/chain.h"
#include "scenes/kit/gem_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/play/effects/gem_effect.h"

namespace quill {
namespace {

constexpr float kFlightSeconds = 0.11f;
constexpr Colour kBedColour = rgb(0x7a3c00, 0.7f);

// The turn is applied before the move, so a shape turns about its own centre.
Mat4 placed(Vec3 at, float radians = 0) {
  return glm::rotate(glm::translate(Mat4(1), at), radians, {0, 0, 1});
}

}  // namespace

// Beads from before a pause would be compared with the present gems and could pass for a merge.
void ChainThread::onEnable() {
  beads_.clear();
  flights_.clear();
}

void ChainThread::onAnimate() {
  // A gem object can come back as another gem. The handle is then still good, but `life` differs.
  const auto stillThere = [](const Bead& bead) {
    return bead.gem && bead.gem->onField() && bead.gem->life == bead.life;
  };
  for (Flight& flight : flights_) {
    flight.age += kFrameTime;
    if (stillThere(flight.into)) flight.into.position = flight.into.gem->object().position;
  }
  // Done before drawing, so that no share of 1 or more gives a negative alpha.
  std::erase_if(flights_, [](const Flight& flight) { return flight.age >= kFlightSeconds; });

  // The first gem is gone and the second has grown. If the second held 2 and now has an `mNum` of
  // 3, the first flew into it; if its count is unchanged, the first went some other way. This must
  // come before the beads are cleared.
  const bool merged = beads_.size() >= 2 && !stillThere(beads_[0]) && stillThere(beads_[1]) &&
                      beads_[1].gem->mNum > beads_[1].mergeCount;
  if (merged) flights_.push_back({beads_[0], beads_[1], kFrameTime});

  beads_.clear();
  for (tumType* gem : chain_.gems()) {
    const GameObject& object = gem->object();
    beads_.push_back(
        {gem, gem->life, gem->GemNum, gem->mNum, object.position, object.rotation.z, object.scale.x});
  }
}

void ChainThread::onDraw(DrawContext& context) const {
  for (const Flight& flight : flights_) drawFlight(context, flight);
  // Flights are drawn before this return, as the last one may outlast the chain.
  if (beads_.empty()) return;

  // Light alone would not show on a pale gem.
  for (std::size_t i = 1; i < beads_.size(); ++i) {
    drawLine(context, beads_[i - 1].position, beads_[i].position, 0.6f, kBedColour, Blend::kNormal);
  }

  // A spark runs along each link, the way that the merge will go.
  const auto running = static_cast<float>(std::fmod(engine().time() * 2.5, 1));
  // `running` goes from 0 to 1 two and a half times a second: at 10.1 seconds it is 0.25, a
  // quarter of the way along every link.
  for (std::size_t i = 0; i < beads_.size(); ++i) {
    const Vec3 at = beads_[i].position;
    context.add(QuadShape{&knot_, Vec2(0.42f), Blend::kAdd}, placed(at), kit::kThreadLight);
    if (i == 0) continue;
    const Vec3 from = beads_[i - 1].position;
    drawLine(context, from, at, 0.34f, kit::kThreadLight);
    context.add(QuadShape{&spark_, Vec2(0.4f), Blend::kAdd}, placed(glm::mix(from, at, running)), kWhite);
  }

  // The return above ensures that there is a last bead to start from.
  if (!chain_.tracing()) return;
  const Vec3 finger = scene().camera().screenToPlane(pointer().position);
  drawLine(context, beads_.back().position, finger, 0.2f, withAlpha(kit::kThreadLight, 0.5f));
  context.add(QuadShape{&spark_, Vec2(0.75f), Blend::kAdd}, placed(finger, running * kPi / 2), kWhite);
}

void ChainThread::drawLine(DrawContext& context, Vec3 from, Vec3 to, float width, Colour colour,
                           Blend blend) const {
  // The quad lies centred on the middle of the way. From (0, 0) to (3, 4) it is 5 long, stands at
  // (1.5, 2) and is turned by about 53 degrees.
  const Vec3 way = to - from;
  context.add(QuadShape{&thread_, {glm::length(way), width}, blend},
              placed(from + way / 2.f, std::atan2(way.y, way.x)), colour);
}

void ChainThread::drawFlight(DrawContext& context, const Flight& flight) const {
  const float share = flight.age / kFlightSeconds;
  const Vec3 at = glm::mix(flight.from.position, flight.into.position, eased(Ease::kOut, share));
  // Half-way through, the gem has shrunk to 0.7 of its size.
  const float radius = tumType::kSingleRadius * flight.from.scale * (1 - 0.6f * share);
  drawLine(context, flight.from.position, at, 2.5f * radius,
           withAlpha(lightOfGem(flight.from.gemId), 1 - share));
  context.add(GemShape{.look = kit::gemLook(flight.from.gemId), .flash = 0.2f + 0.6f * share},
              glm::scale(placed(at, glm::radians(flight.from.angle)), Vec3(radius)),
              withAlpha(kWhite, 1 - share * share));
}

}  // namespace quill
