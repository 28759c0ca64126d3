#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"
#include "play/gem/tum_type.h"

namespace quill {

class Chain;

/// Shows one chain: a thread of light through its gems that reaches for the finger, and, as it merges, each
/// gem flying into the next. Its object stands at the origin.
class ChainThread : public Component {
 public:
  explicit ChainThread(const Chain& chain) : chain_(chain) {}

 private:
  /// A gem of the chain as it stood in the last frame.
  struct Bead {
    Handle<tumType> gem;
    unsigned life;
    int gemId;
    int mergeCount;
    Vec3 position;
    float angle;
    float scale;
  };
  struct Flight {
    Bead from;
    Bead into;
    float age;
  };

  void onEnable() override;
  void onAnimate() override;
  void onDraw(DrawContext& context) const override;

  void drawLine(DrawContext& context, Vec3 from, Vec3 to, float width, Colour colour,
                Blend blend = Blend::kAdd) const;
  void drawFlight(DrawContext& context, const Flight& flight) const;

  const Chain& chain_;
  std::vector<Bead> beads_;
  std::vector<Flight> flights_;
  Sprite thread_ = "fx/thread";
  Sprite knot_ = "fx/glow";
  Sprite spark_ = "fx/spark";
};

}  // namespace quill
