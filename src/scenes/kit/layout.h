#pragma once

// The places that every page shares, in canvas units (1080 x 1920, origin in the middle, y up). A screen's
// own content lies between the two bands; what a player looks for on every screen lies in them.

#include "platform/ui/canvas.h"

namespace quill::kit {

/// The band across the top of a page, from y 830 to 880: the coin balance, the round buttons in the corners
/// and the play screen's read-outs. Each member is the line on which the middles of those things stand.
struct TopBand {
  /// The coin balance and the round buttons in the two corners. The highest line.
  float cornerRow = 880;
  /// Read-outs that are taller than a corner button and so stand a little lower: the play screen's score and
  /// its pills, and the video's countdown and close button.
  float readoutRow = 860;
  /// The lowest line, for a glow that hangs under a heading in the band.
  float low = 830;
};
inline constexpr TopBand kTopBand;

/// The band across the foot of a page, from y -808 to -865: the dock, or the buttons of a screen that has
/// none. Each member is the line on which the middles of those things stand.
struct BottomBand {
  /// The play screen's shake and item buttons, the largest in the band. The highest line.
  float high = -808;
  /// The dock.
  float dockRow = -820;
  /// A row of a screen's own plain buttons, and the video's progress bar.
  float barRow = -830;
  /// The customize screen's buttons, whose gold one leads to play.
  float buttonRow = -855;
  /// A lone close button under a panel that fills the page. The lowest line.
  float low = -865;
};
inline constexpr BottomBand kBottomBand;

/// What the things at a page's sides keep clear of the canvas's edges.
inline constexpr float kPageMargin = 22;
/// The x of the right edge of a page's content; the left edge is at its negative.
inline constexpr float kPageEdge = Canvas::kSize.x / 2 - kPageMargin;

/// The middle of a thing `width` wide in the top corner on the left, or on the right, standing on `row` of
/// the top band.
constexpr Vec2 leftCorner(float width, float row = kTopBand.cornerRow) {
  return {-kPageEdge + width / 2, row};
}
constexpr Vec2 rightCorner(float width, float row = kTopBand.cornerRow) {
  return {kPageEdge - width / 2, row};
}

/// A round button in a top corner.
inline constexpr float kCornerButtonSize = 112;
inline constexpr Vec2 kLeftCornerButton = leftCorner(kCornerButtonSize);

/// The coin balance, top right on every screen that spends coins.
inline constexpr float kBalanceWidth = 320;
inline constexpr Vec2 kBalanceCorner = rightCorner(kBalanceWidth);

}  // namespace quill::kit
