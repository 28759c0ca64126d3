#pragma once

#include "play/clock/time_script.h"
#include "play/clock/zone_timer_script.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"
#include "play/screen/ui_script.h"
#include "support/game.h"

namespace quill::test {

/// The first field kinds, by their colours in the first line-up.
inline constexpr int kRed = 0;
inline constexpr int kYellow = 1;
inline constexpr int kGreen = 2;

/// No game takes this many frames.
inline constexpr int kLongestGame = 30 * 60 * kFramesPerSecond;

/// A real game with the rules of its play scene at hand, and the steps from time-up on. A step that does not
/// come about throws.
class GameInPlay {
 public:
  explicit GameInPlay(GameOptions options = {});

  /// Ends the game's time, which takes a frame.
  void timeUp();
  /// The same, and waits for the buttons.
  void runOutOfTime();
  /// From time-up through the video to play going on.
  void takeExtraTime();
  /// The clips that open and close the level-up panel take less than this.
  static constexpr float kPanelClipsSeconds = 3;
  /// From time-up through END and the level-up panel to the result screen, which can take as long as the
  /// panel's slowest slot can.
  void endGame();

  /// Gives `gem` that field kind.
  static void paint(tumType& gem, int kind);

  template <class Matches>
  int countGems(Matches matches) const {
    int count = 0;
    for (const auto& each : field.gems()) count += int(each->onField() && matches(*each));
    return count;
  }
  int lockedGems() const;

  Game game;
  systemScript& store = game.store();
  tumScript& field = game.object("play/field").get<tumScript>();
  timeScript& clock = game.object("play/clock").get<timeScript>();
  zoneTimerScript& zoneTimer = game.object("play/zoneTimer").get<zoneTimerScript>();
  UIScript& screen = game.stage().playCanvas.get<UIScript>();

 protected:
  /// Steps until `done`, and throws `failure` if `seconds` pass before.
  void await(const std::function<bool()>& done, float seconds, const char* failure);
};

}  // namespace quill::test
