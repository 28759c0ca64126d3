/*
 * Takes a running game through its last phases by zeroing the clock and tapping buttons, and steps
 * frames until the expected state shows. runOutOfTime leaves the END button ready, which is what
 * endGame taps first. The waits go through await, which turns a timeout into an exception.
 */
#include "support/game_in_play.h"

#include <stdexcept>

#include "play/gem/field_kind.h"
#include "play/level_up/level_result_script.h"

namespace quill::test {

GameInPlay::GameInPlay(GameOptions options) : game(std::move(options)) {}

void GameInPlay::timeUp() {
  clock.nowTime = 0;
  game.step();
}

void GameInPlay::runOutOfTime() {
  timeUp();
  await([this] { return game.canTap("timeUp/end"); }, 3, "END does not come");
}

void GameInPlay::takeExtraTime() {
  game.tap("offer/video");
  game.tap("play/extraStart", 12);
  await([this] { return field.startFlag; }, 1, "play does not resume");
}

void GameInPlay::endGame() {
  game.tap("timeUp/end");
  const float longest = levelResultScript::kLongestSeconds + kPanelClipsSeconds;
  await([this] { return !game.stage().play.active(); }, longest, "the game does not end");
}

void GameInPlay::paint(tumType& gem, int kind) {
  // A zone kind is stored in lastKind alone, so kindNum keeps the ordinary kind that the gem had
  // before.
  gem.zoneFlag = kind >= kFirstZoneKind && kind <= kLastZoneKind;
  gem.lastKind = kind;
  if (!gem.zoneFlag) gem.kindNum = kind;
  gem.collorCalc();
}

int GameInPlay::lockedGems() const {
  return countGems([](const tumType& each) { return each.mergeFlag; });
}

void GameInPlay::await(const std::function<bool()>& done, float seconds, const char* failure) {
  if (!game.runUntil(done, seconds)) throw std::runtime_error(failure);
}

}  // namespace quill::test
