#pragma once

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "play/clock/time_script.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"
#include "play/screen/ui_script.h"
#include "support/game.h"

namespace quill::test {

/// A game in the real play scene. Chance deals no diamond or raw stone, and no gem of line-up slot 0: the
/// only rubies are those that a test paints.
class ScreenFixture : public testing::Test {
 protected:
  static constexpr int kRuby = 0;

  explicit ScreenFixture(GameOptions options = {}) : game(std::move(options)) {
    game.engine().random().rig = [this](int low, int high) -> std::optional<int> {
      if (low == 0 && high == 127) return 64;
      if (low == 0 && high == 6) return 1 + dealt_++ % 6;
      return std::nullopt;
    };
  }

  /// Starts a game and lets the gems come to rest.
  void begin() {
    game.jumpTo(game.stage().play);
    game.runFor(3);
  }

  void runOutOfTime() {
    clock.nowTime = 0;
    ASSERT_TRUE(game.runUntil([this] { return game.canTap("timeUp/end"); }, 3));
  }

  /// From the offer to play going on.
  void takeExtraTime() {
    game.tap("offer/video");
    game.tap("extraStart", 10);
    ASSERT_TRUE(game.runUntil([this] { return field.startFlag; }, 1));
  }

  void endGame() {
    game.tap("timeUp/end");
    ASSERT_TRUE(game.runUntil([this] { return !game.stage().play.active(); }));
  }

  tumType& gem(int index) const { return *field.gems().at(std::size_t(index)); }
  void hold(const tumType& held) { game.press(held.object().worldPosition()); }

  static void paint(tumType& target, int slot) {
    target.lastKind = target.kindNum = slot;
    target.collorCalc();
  }

  template <class Matches>
  int countGems(Matches matches) const {
    int count = 0;
    for (const auto& each : field.gems()) count += int(each->onField() && matches(*each));
    return count;
  }
  int lockedGems() const {
    return countGems([](const tumType& each) { return each.mergeFlag; });
  }

  /// What the clock face under that object reads: "8.00".
  std::string face(const std::string& path) const {
    std::string read;
    for (const char* name : {"timeHand", "timeTen", "timeOne", "timePointTen", "timePointOne"}) {
      for (const auto& place : game.object(path).children()) {
        if (place->name == name && place->activeSelf()) read += place->get<Image>().sprite.name().back();
      }
    }
    return read.insert(read.size() - 2, ".");
  }
  std::string clockReads() const { return face("clockView/digits"); }

  Game game;
  systemScript& store = game.store();
  tumScript& field = game.object("play/field").get<tumScript>();
  timeScript& clock = game.object("play/clock").get<timeScript>();
  UIScript& screen = game.stage().playCanvas.get<UIScript>();
  Animator& animator = game.stage().playCanvas.get<Animator>();

 private:
  int dealt_ = 0;
};

}  // namespace quill::test
