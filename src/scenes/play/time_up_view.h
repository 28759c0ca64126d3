#pragma once

#include "platform/ui/button.h"
#include "play/screen/continue_offer.h"
#include "scenes/play/banner.h"

namespace quill {

/// What comes when the clock has run out: a veil, the banner, the continue offer and the END button.
struct TimeUpView {
  /// Everything but the veil.
  GameObject& object;
  GameObject& veil;
  Banner banner;
  GameObject& card;
  ContinueOffer::Setup offer;
  Button& video;
  Button& end;
  Button& extraStart;

  /// Without the offer, the END button comes alone.
  Clip arrive(bool withOffer) const;
  /// The offer has been taken.
  Clip reward() const;
  /// The veil stays.
  Clip leave() const;
};

TimeUpView buildTimeUpView(GameObject& page, GameObject& adObj);

}  // namespace quill
