#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "support/scripted_player.h"

namespace quill::test {

/// The touch areas on and under `object`, in scene order.
std::vector<TouchArea*> touchAreasUnder(const GameObject& object, bool activeOnly);

/// A finger that does anything at all, for one run of the program. It favours the buttons it has pressed
/// least, and now and then plays properly, so that it gets far.
class Finger {
 public:
  /// How often each button has been pressed, by its path.
  using Presses = std::map<std::string, int>;

  Finger(Game& game, Random& chance, Presses& presses);

  /// Moves for the coming frame. The caller steps the game.
  void act();
  /// Whether there is any button that it could press right now.
  bool buttonInReach() const;

 private:
  void plan();
  void planOnField();
  void planAnywhere();
  void tapButton();
  void type();

  /// These add to the gesture.
  void tap(Vec2 point);
  void drag(Vec2 from, int frames, float stride);
  void rest(int frames);

  bool reaches(const Button& button, Vec2 point) const;
  Vec2 anyPoint();
  Vec2 pointOn(const TouchArea& area);
  Vec2 pointOnAnyArea();

  Game& game_;
  Random& chance_;
  Presses& presses_;
  const tumScript& field_;
  /// Where the finger is in each frame to come; nothing while it is lifted.
  std::deque<std::optional<Vec2>> gesture_;
  bool down_ = false;
  std::optional<ScriptedPlayer> player_;
  int framesToPlay_ = 0;
};

}  // namespace quill::test
