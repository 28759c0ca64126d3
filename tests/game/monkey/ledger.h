#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "support/game.h"

namespace quill::test {

/// Throws, saying what is wrong, unless `holds`.
void require(bool holds, std::string_view otherwise);

/// Keeps the books of one run of the program, with prices of its own: every coin that comes or goes has a
/// reason, and all that is paid for is delivered once. It throws when something does not add up.
class Ledger {
 public:
  /// How often each kind of entry has been made.
  using Entries = std::map<std::string, int>;
  static constexpr std::array kKinds = {"welcome bonus", "video reward",   "items",
                                        "earnings",      "gem box",        "level-up",
                                        "cap break",     "line-up change", "mission"};

  Ledger(Game& game, Entries& entries);

  /// After every frame, with the screen that is up.
  void check(const GameObject& screen);

  /// The store as it was before the game that is under way, and as it is. Only that is undone by quitting,
  /// so a restart has to find something between these two.
  const SavedGame& settled() const { return settled_; }
  const SavedGame& latest() const { return latest_; }

 private:
  void changeScreen(const GameObject& screen);
  /// What this frame should have done to the balance, given what it has done.
  int dueOnTitle(int change);
  int dueOnPlay(int change);
  int dueOnCustomize();
  int dueOnGemBox(int change);
  int enter(const char* kind, int coins);

  Game& game_;
  Entries& entries_;
  const Stage stage_;
  const systemScript& store_;
  const GameObject* screen_;
  SavedGame latest_;
  SavedGame settled_;

  /// Counted on the ads client's thread.
  std::shared_ptr<std::atomic<int>> videosWatched_ = std::make_shared<std::atomic<int>>();
  /// Those that have paid coins, or were watched for more time.
  int videosSettled_ = 0;
  int itemsPaid_ = 0;
  bool gameUnderWay_ = false;
  int boxesOpened_;
};

/// Throws unless `found`, the store after a restart, holds what the ledger of the run before asks for.
void requireProgressKept(const SavedGame& settled, const SavedGame& latest, const SavedGame& found);

}  // namespace quill::test
