#pragma once

#include "platform/engine/game_object.h"

namespace quill {

class Image;

/// The treasure box: a solid of painted panels with a lid on a hinge. Its origin is the middle of its feet.
struct TreasureBox {
  /// How far it is turned at rest, so that one side shows.
  static constexpr float kRestingYaw = 20;
  /// How far the open lid leans back.
  static constexpr float kOpenLid = 108;
  /// The height of its mouth on the page.
  static constexpr float kMouthHeight = 300;

  /// Move, squash and rock this one.
  GameObject& root;
  /// `rotation.y` spins the box.
  GameObject& turntable;
  /// `rotation.x` opens the lid.
  GameObject& hinge;
  GameObject& clasp;
  /// The light that leaks from under the lid.
  Image& seam;
};

/// At a `scale` of 1 it is about 700 x 560.
TreasureBox addTreasureBox(GameObject& parent, Vec2 feet = {0, 0}, float scale = 1);

}  // namespace quill
