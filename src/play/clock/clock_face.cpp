/*
 * Draws a time on its digit images, cutting off whatever lies beyond the hundredths.
 */
#include "play/clock/clock_face.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace quill {

void ClockFace::show(float seconds) const {
  const float time = std::max(seconds, 0.f);
  if (time >= 100 && !timeHand) return;

  const auto draw = [this](Image& place, float shifted, bool shown) {
    place.object().setActive(shown);
    // The units digit of the shifted time is the one to show: 7.25 gives 7, 72.5 gives 2 and 725
    // gives 5.
    place.sprite = numImg[static_cast<std::size_t>(std::fmod(shifted, 10.f))];
  };
  if (timeHand) draw(*timeHand, time / 100, time >= 100);
  draw(*timeTen, time / 10, time >= 10);
  draw(*timeOne, time, true);
  draw(*timePointTen, time * 10, true);
  draw(*timePointOne, time * 100, true);
}

}  // namespace quill
