#pragma once

#include "data/gem_ids.h"
#include "platform/graphics/gem_view.h"
#include "platform/ui/button.h"
#include "play/screen/colour_merge.h"

namespace quill {

class systemScript;

/// The one gem in the item slot. A normal gem merges its colour, a special gem makes two diamonds, a zone gem
/// starts black mode, and whatever is still held at the end becomes points.
class HeldItem {
 public:
  static constexpr int kUnusedPoints = 1000;

  struct Setup {
    /// The slot itself. It takes taps only while the game runs.
    Ref<Button> button;
    /// What the slot shows while an item is held, and the gem in it.
    Ref<GameObject> ItemObj;
    Ref<GemView> gem;
    /// The parent of the slot's effects.
    Ref<GameObject> itemRoot;
    Template itemSetEff;
    Template ItembuttonEff;
    /// The score popup.
    Template scoreObj;
    Template itemSE;
    Template itemUseSE;
    Template MergeSE;
    /// Too few gems of the colour.
    Template shuffleSE;
    Template deathSE;
  };

  explicit HeldItem(Setup setup) : setup_(std::move(setup)), colourMerge_(setup_.MergeSE) {}

  bool itemReady() const { return itemReady_; }
  /// Of the gem last taken; for a normal gem, the physics layer of its colour.
  GemFamily family() const { return family_; }
  int colourLayer() const { return colourLayer_; }
  const ColourMerge& colourMerge() const { return colourMerge_; }

  /// Puts that gem in the slot, in place of any other.
  void take(int gemId, const systemScript& store);
  void showArrival();
  /// An item that cannot act now stays in the slot.
  void use(tumScript& field);
  void step(tumScript& field) { colourMerge_.step(field); }
  /// Turns an item that is still held into points.
  void cashIn(tumScript& field);
  /// Empties the slot and forgets a merge under way.
  void reset();
  /// Lets the slot take taps, or not.
  void takeTaps(bool on) { setup_.button->interactable = on; }

 private:
  /// These say whether the item has been used up.
  bool act(tumScript& field);
  bool makeDiamonds(tumScript& field);
  bool startBlackMode(tumScript& field);
  bool mergeColour(tumScript& field);
  void empty();
  void play(const Template& sound) const;

  Setup setup_;
  ColourMerge colourMerge_;
  bool itemReady_ = false;
  GemFamily family_ = GemFamily::kNormal;
  /// For a normal gem: the physics layer of its colour.
  int colourLayer_ = 0;
};

}  // namespace quill
