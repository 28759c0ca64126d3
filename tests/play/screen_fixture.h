#pragma once

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "support/game_in_play.h"

namespace quill::test {

/// A game in the real play scene. Chance deals no diamond or raw stone, and no gem of line-up slot 0: the
/// only rubies are those that a test paints.
class ScreenFixture : public testing::Test, public GameInPlay {
 protected:
  explicit ScreenFixture(GameOptions options = {}) : GameInPlay(std::move(options)) {
    game.engine().random().rig = [this](int low, int high) -> std::optional<int> {
      if (low == 0 && high == tumType::kLastSpecialDraw) return 64;
      if (low == 0 && high == 6) return 1 + dealt_++ % 6;
      return std::nullopt;
    };
  }

  /// Starts a game and lets the gems come to rest.
  void begin() {
    game.jumpTo(game.stage().play);
    game.runFor(3);
  }

  tumType& gem(int index) const { return *field.gems().at(std::size_t(index)); }
  void hold(const tumType& held) { game.press(held.object().worldPosition()); }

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

  Animator& animator = game.stage().playCanvas.get<Animator>();

 private:
  int dealt_ = 0;
};

}  // namespace quill::test
