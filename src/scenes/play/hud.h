#pragma once

#include "platform/graphics/gem_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/clock/clock_face.h"
#include "play/field/gauge.h"
#include "play/screen/boost_gauge.h"

namespace quill {

class systemScript;

/// The canvas is drawn above the field and its effects.
inline constexpr int kHudOrder = 100;
/// Where the gems gather, on the canvas.
inline constexpr Vec2 kFieldCentre{0, 70};

/// The read-outs above the field.
struct TopBar {
  GameObject& object;
  GameObject& score;
  Text& levelText;
  Image& levelGage;
  /// The middle of the counter's coin, which coins fly to, and the count beside it.
  GameObject& coinRoot;
  GameObject& coinCount;
  BoostGauge::Setup dia;
  BoostGauge::Setup gemStone;
};

TopBar buildTopBar(GameObject& page);

struct ClockView {
  GameObject& object;
  ClockFace face;
  GameObject& timeEff;
};

/// `clock` is the object that will carry the `timeScript`.
ClockView buildClockView(GameObject& parent, GameObject& clock);

struct ModeGauges {
  SlidingGauge zone;
  ClockFace zoneTimer;
  SlidingGauge black;
};

/// They make way while time is up. `field` is the object that will carry the `tumScript`.
ModeGauges buildModeGauges(GameObject& page, GameObject& field);

/// The two buttons below the field.
struct BottomBar {
  GameObject& object;
  Button& shake;
  GameObject& shakeIcon;
  GameObject& shakeRoot;
  Button& item;
  GameObject& ItemObj;
  GemView& itemGem;
  GameObject& itemRoot;
};

BottomBar buildBottomBar(GameObject& page);

}  // namespace quill
