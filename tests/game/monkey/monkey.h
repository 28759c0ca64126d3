#pragma once

#include <memory>

#include "game/monkey/finger.h"
#include "game/monkey/ledger.h"
#include "support/backend_faults.h"

namespace quill::test {

/// Where monkeys have been and what they have done.
struct Tracks {
  /// Every touch area that the scene is built with, by its path, and whether it has been on the screen.
  std::map<std::string, bool> seen;
  Ledger::Entries entries;
  /// Frames by screen.
  std::map<std::string, long> frames;
  int restarts = 0;

  /// The touch areas that have not been seen, and the kinds of entry that have not been made.
  std::vector<std::string> missing() const;
  std::string summary() const;
};

/// One player, from a first start on, with a finger that does anything, a backend and videos that come and
/// go, a clock that jumps, and a program that dies without warning. The same seed gives the same life.
class Monkey {
 public:
  Monkey(std::uint64_t seed, Tracks& tracks);

  /// One frame. Throws when the game has broken a promise.
  void step();
  long frame() const { return frame_; }

 private:
  /// What lasts for one run of the program.
  struct Run {
    Stage stage;
    const systemScript& store;
    Finger finger;
    Ledger ledger;
    std::vector<Handle<TouchArea>> unseen;
    const GameObject* screen = &stage.logo;
    int framesOnScreen = 0;
    int framesWithoutButton = 0;
    /// Counts down to a restart, if there is to be one.
    int framesToLive = -1;
    int coins = 0;
    /// What the screen should show of them, and for how long it has had the time to.
    int balance = 0;
    int framesAtRest = 0;
  };

  void begin();
  void restart();
  /// To coins, missions and gem levels that the monkey would take too long to reach.
  void skipAhead();
  void makeMischief();
  void upsetBackend();
  bool oneIn(int times) { return chance_.between(1, times) == 1; }

  const GameObject& screenUp() const;
  void checkWayOn(const GameObject& screen);
  void checkWhatIsShown();
  void leaveTracks();

  Tracks& tracks_;
  Random chance_;
  BackendFaults faults_;
  Game game_;
  Finger::Presses presses_;
  std::unique_ptr<Run> run_;
  long frame_ = 0;
};

}  // namespace quill::test
