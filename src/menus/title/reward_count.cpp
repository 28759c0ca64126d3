/*
 * Runs for a fixed number of frames after start: each step updates the pop-up and then the
 * balance, and the last one hides the pop-up.
 */
#include "menus/title/reward_count.h"

#include <fmt/core.h>

#include "platform/engine/game_object.h"

namespace quill {
namespace {

constexpr int kCountFrames = 150;
constexpr int kFramesPerClink = 3;

}  // namespace

void RewardCount::start(int reward, int balance) {
  coinFlag = true;
  kaisu = 0;
  addCoinNum = reward;
  currentCoins = balance - reward;
  targetCoins = balance;
}

void RewardCount::stop() {
  coinFlag = false;
  setup_.addCoins->setActive(false);
}

void RewardCount::step() {
  if (!coinFlag) return;
  addCoinsCalc();
  if (kaisu++ < kCountFrames) return addedCoinsCalc();
  // The steps are whole coins and can fall short: a reward of 200 adds 1 a frame, 150 in all, so
  // the exact balance is set here.
  coinObj_->ScoreCalc(float(targetCoins));
  stop();
}

void RewardCount::addedCoinsCalc() {
  if (kaisu % kFramesPerClink == 0) setup_.coinGetSE->play();
  currentCoins += addCoinNum / kCountFrames;
  coinObj_->ScoreCalc(float(currentCoins));
}

void RewardCount::addCoinsCalc() {
  setup_.addCoins->setActive(true);
  // Multiplies before dividing to keep the fraction: halfway, 200 * 75 / 150 gives 100.
  setup_.addText->text = fmt::format("+{}", addCoinNum * (kCountFrames - kaisu) / kCountFrames);
}

}  // namespace quill
