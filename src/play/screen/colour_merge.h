#pragma once

#include <vector>

#include "platform/engine/game_object.h"

namespace quill {

class tumScript;
class tumType;

/// What a held normal gem does: every gem of its colour is merged, a step at a time, into the last of them.
/// A gem that leaves the field or changes its colour before its turn is skipped, even when its object is
/// back by then as a new gem.
class ColourMerge {
 public:
  explicit ColourMerge(Template mergeSE) : MergeSE_(std::move(mergeSE)) {}

  bool running() const { return !removableBallList_.empty(); }
  /// The gems that wait for their turn, their physics layer, the time since the start and since the last
  /// step.
  std::size_t waiting() const { return removableBallList_.size(); }
  int layer() const { return layer_; }
  float sinceStart() const { return itemStartTimer_; }
  float sinceStep() const { return mergeTimer_; }
  /// Whether `gem` is locked because it waits for its turn here.
  bool holds(const tumType& gem) const;

  /// Takes the gems on that physics layer. Fails, and changes nothing, when there are fewer than two.
  bool start(tumScript& field, int layer);
  /// Every frame. The merge stands still while time is up, and is given up when a zone starts.
  void step(tumScript& field);
  /// Lets go of the gems that are left.
  void stop();

 private:
  struct Member {
    Handle<tumType> gem;
    /// Which of its object's lives the gem is.
    unsigned life;

    bool onField() const;
  };

  void keepRemainingGems();
  void mergeFirstIntoSecond(tumScript& field);

  Template MergeSE_;
  /// The gem that is merged away next comes first.
  std::vector<Member> removableBallList_;
  int layer_ = 0;
  float itemStartTimer_ = 0;
  float mergeTimer_ = 0;
};

}  // namespace quill
