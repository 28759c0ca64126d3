#pragma once

#include <deque>
#include <vector>

#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"
#include "support/game.h"

namespace quill::test {

tumScript& fieldOf(const Game& game);

/// Plays the field with the pointer alone, at a person's pace: it traces the most valuable run of gems it
/// sees, so that big gems keep growing, breaks raw stones, uses its item and shakes when it is stuck.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Game& game) : game_(game), field_(fieldOf(game)) {}

  /// Moves the finger for the coming frame. The caller steps the game.
  void act();
  /// Plays until time is up, and lifts the finger. Throws if that takes longer than any game can.
  void playUntilTimeUp();

 private:
  void plan();
  void follow();
  void tapAt(Vec3 world);

  Game& game_;
  tumScript& field_;
  /// The gems that the finger has yet to visit.
  std::deque<Handle<tumType>> route_;
  bool down_ = false;
  int wait_ = 0;
  bool triedItem_ = false;
};

}  // namespace quill::test
