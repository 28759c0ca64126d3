/*
 * Builds the saved game of a new player: every gem gets a level 1 record, then the gems of the
 * first line-up are marked as owned and placed in their slots.
 */
#include "data/initial_game.h"

namespace quill {
namespace {

// Ordered by slot: seven normal gems, the special gem at index 7, then three zone gems.
constexpr CheckedArray<int, kSlotCount> kFirstLineUp{{0, 1, 2, 3, 4, 5, 6, 100, 200, 201, 202}};
// Equals playerLevelSpan(1), 250 * 1.05.
constexpr float kFirstLevelSpan = 262.5f;

int baseExpOf(GemFamily family) {
  switch (family) {
    case GemFamily::kNormal: return 64;
    case GemFamily::kSpecial: return 10;
    case GemFamily::kZone: return 128;
  }
  return 0;
}

Gems_s initialGem(const GemFacts& facts) {
  const int baseExp = baseExpOf(familyOfGem(facts.id));
  // exp stays 0, so the first threshold and the first span are both baseExp.
  return {
      .GemLevel = 1,
      .skill = facts.skill,
      .skillRank = 1,
      .baseScore = facts.baseScore,
      .magnification = 1,
      .position = kNoSlot,
      .grade = facts.grade,
      .baseExp = baseExp,
      .nextExp = float(baseExp),
      .relExp = float(baseExp),
  };
}

}  // namespace

SavedGame initialGame(const Settings& settings, DateTime now) {
  SavedGame game{
      .PlayerName = settings.unregisteredMarker,
      .password = settings.accountPassword,
      .ObjectID = kNoObjectId,
      .level = 1,
      .nextExp = kFirstLevelSpan,
      .pushFlag = true,
      .bgm = 1,
      .se = 1,
      .nextTime = now,
      .set = kFirstLineUp,
  };
  for (const GemFacts& facts : kGems) game.gemData[facts.id] = initialGem(facts);
  // Runs after the records are filled, which would otherwise reset Enable and position.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Gems_s& gem = game.gemData[game.set[slot]];
    gem.Enable = 1;
    gem.position = slot;
  }
  return game;
}

}  // namespace quill
