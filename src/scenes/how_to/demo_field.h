#pragma once

#include <vector>

#include "platform/graphics/gem_view.h"
#include "platform/ui/text.h"
#include "scenes/how_to/demo.h"

namespace quill {

/// A small play field in a `Demo`, which acts the rules out. Its gems go by the cells that they start in:
///
///         0   1   2   3
///       4   5   6   7   8
///     9  10  11  12  13  14
///      15  16  17  18  19
///        20  21  22  23
class DemoField {
 public:
  using Cells = std::vector<std::size_t>;
  static constexpr float kSettleTime = 0.45f;

  /// Deals every colour but the ruby's, no two alike side by side.
  explicit DemoField(Demo& demo, Vec2 centre = {0, 0}, float gemRadius = 62);

  /// Changes the deal.
  void put(const Cells& cells, int gemId);

  GameObject& gem(std::size_t cell) const { return gems_.at(cell).object; }
  /// Where the gem is at the script's `now`.
  Vec2 place(std::size_t cell) const { return gems_.at(cell).at; }
  /// The gems that are still there.
  Cells all() const;

  /// These take their time. The hand draws a thread through `chain`, and lets go.
  void trace(const Cells& chain);
  /// Each gem flies into the next, and the last one grows.
  void merge(const Cells& chain);
  /// All at once, into the last one.
  void gather(const Cells& cells);
  /// The gems close up.
  void settle();
  /// The gems fly apart, and come back mixed.
  void shuffle();

  struct Fuse {
    float seconds;
    /// What is left of the ring around the merged gem at the end.
    float left = 0;
  };

  /// These take none.
  void burnFuse(std::size_t cell, Fuse burning);
  void burst(std::size_t cell);
  /// A burst that takes the gems it touches with it.
  void explode(std::size_t cell);
  /// The gem comes back as a single one of another kind.
  void turnInto(std::size_t cell, int gemId);

 private:
  struct Gem {
    GameObject& object;
    GemView& view;
    Text& count;
    Image& fuse;
    Vec2 at;
    int id;
    int merged = 1;
    bool gone = false;
  };

  float radiusOf(const Gem& gem) const;
  void moveTo(Gem& gem, Vec2 at, Span span);
  void absorb(Gem& from, Gem& into, float seconds);
  void setMerged(Gem& gem, int merged);

  Demo& demo_;
  Vec2 centre_;
  float gemRadius_;
  std::vector<Gem> gems_;
};

}  // namespace quill
