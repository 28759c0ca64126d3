#pragma once

#include <vector>

#include "data/gem_ids.h"
#include "platform/engine/handle.h"

namespace quill {

class GameObject;
class tumScript;
class tumType;

/// All that tells the field's two chains apart.
struct ChainRules {
  /// A diamond's colour change passes over the gems that are being merged.
  bool sparesMergingGems;
  /// Two diamonds at the start of the chain still merge as diamonds after a gap, or without the head.
  bool mergesDiamondsAfterGap;
  bool mergesDiamondsWithoutHead;
};
inline constexpr ChainRules kFirstChain{false, true, false};
inline constexpr ChainRules kSecondChain{true, false, true};

/// A run of gems under the finger. It is traced from its head through lit gems (chain.cpp), and on release
/// merges into its last gem, one step at a time (chain_merge.cpp).
///
/// It never holds a gem that has left the field, and no gem stays locked once it has let go.
class Chain {
 public:
  Chain(tumScript& field, ChainRules rules) : field_(field), rules_(rules) {}

  /// It is in hand, from the first touch until it has merged and the finger is up. The clock runs meanwhile.
  bool isTap = false;
  /// It has been released and is merging.
  bool mergeComboFlag = false;
  /// Its gems have been locked. After a merge that ran to its end, this lasts until the finger is up.
  bool mergeLock = false;
  /// The merge steps made so far.
  int absMergeCount = 0;

  /// Whether the finger can add gems to it.
  bool tracing() const { return comboFirst && !mergeComboFlag; }
  /// Whether its merge is over and it only waits for the finger to be up.
  bool finished() const { return initFlag; }
  /// The head while it is traced; then the gem that is merged away next. Null once that has left the field.
  tumType* carrier() const { return comboFirst.get(); }
  /// The line-up slot of the head's kind.
  int slot() const { return kind; }
  /// How many gems have joined after the head.
  int count() const { return int(comboObjects.size()); }
  /// The carrier and the gems still to come, in the order of the trace.
  std::vector<tumType*> gems() const;

  /// While the finger is down: takes the gem under it as the head, or breaks a raw stone.
  void OnDragStart();
  /// While it is traced: takes the gem under the finger if that can join.
  void OnDragging();
  /// The finger has been lifted: the merge starts, unless there is nothing to merge.
  void release();
  /// While the finger is up: a chain whose merge is over becomes free for the next.
  void resetIfFinished();
  /// Once a frame: makes the next merge step when it is due, and sets the pace of the one after.
  void MergeCombo();
  void mergeTimerCalc();

  /// `gem` is leaving the field, or becomes something else.
  void forget(const tumType& gem);
  /// Lets go of every gem, whatever was under way.
  void InitCalc();

 private:
  enum class Press { kNothingHit, kSpent, kHasHead };

  void takeHead(tumType& gem);
  /// The finger is over `hit`, which may be nothing.
  void passOver(GameObject* hit);
  void PushToList(tumType& gem);
  void unlockGems();

  bool isDiamondPair() const;
  void changeColour(const tumType& sample);
  void mergeDiamondPair(tumType& target);

  void mergeCalc();
  void lockGems();
  void mergeWithCarrier();
  void mergeWithoutCarrier();
  void advanceCursor();
  bool atEnd() const { return comboNumCount >= count(); }
  tumType* receiver() const;
  bool stepIsDue() const { return currentTimer > mergeTimer; }
  bool diamondsMeet() const;
  void poolCarrier();
  void pourInto(tumType& gem);
  void step();
  void mergeDiamonds();
  void explodeDiamond();
  void finish();
  void breakOff();

  tumScript& field_;
  ChainRules rules_;

  Press clickFlag = Press::kNothingHit;
  bool initFlag = false;
  int kind = kNoSlot;
  Handle<tumType> comboFirst;
  /// The gems after the head. One that has left the field leaves a gap.
  std::vector<Handle<tumType>> comboObjects;
  /// The gem last looked at under the finger, and the last one of those that was of the right kind.
  Handle<tumType> lastBall;
  Handle<tumType> targetBall;
  bool targetIsDiamond_ = false;

  /// The index of the gem that receives the next step.
  int comboNumCount = 0;
  /// The gem id that the mission counts for the next step.
  int GemNum = 0;
  /// The interval of the next step, and the time since the last.
  float mergeTimer = 0;
  float currentTimer = 0;
};

}  // namespace quill
