// One whole seeded game, played by the scripted player from the deal until END has credited it, against the
// record of it checked in beside this file: a hash of the rule state after every frame. A change of looks
// leaves it alone; a change of a rule, of the physics or of the order of a float sum shows up as the first
// frame that differs. docs/field.md says how to re-pin it on purpose.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <type_traits>

#include "support/game_in_play.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

/// Set, the test writes the record of today's game instead of comparing with it.
constexpr const char* kRepinVariable = "QUILL_REPIN";
/// This seed's game reaches zone mode, diamonds, raw stones and an item, in about two minutes.
constexpr std::uint64_t kSeed = 2;
constexpr float kAfterEnd = 2;

/// 64-bit FNV-1a, over the exact bits of each value, so that a float that moves by its last bit counts.
class StateHash {
 public:
  template <class T>
  StateHash& operator<<(T value) {
    std::uint64_t bits = 0;
    if constexpr (std::is_same_v<T, float>) {
      bits = std::bit_cast<std::uint32_t>(value);
    } else {
      static_assert(std::is_integral_v<T>, "a number of the rules");
      bits = static_cast<std::uint64_t>(value);
    }
    for (int i = 0; i < 8; ++i, bits >>= 8) hash_ = (hash_ ^ (bits & 0xff)) * 0x100000001b3;
    return *this;
  }

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

void hashChain(StateHash& hash, const Chain& chain) {
  hash << chain.isTap << chain.mergeComboFlag << chain.mergeLock << chain.absMergeCount << chain.count()
       << chain.slot() << chain.finished();
}

void hashGem(StateHash& hash, const tumType& gem) {
  hash << gem.onField() << gem.life;
  if (!gem.onField()) return;
  const Vec3 at = gem.object().position;
  hash << at.x << at.y << gem.lastKind << gem.layerNum << gem.GemNum << gem.kindNum << gem.FeverKind
       << gem.mNum << gem.CurrentArea << gem.burstProgress() << gem.nearFlag << gem.flashingFlag
       << gem.mergeFlag << gem.zoneFlag << gem.spClear << gem.pauseFlag;
}

/// What the rules decide: the field, its gems and chains, the clock, the zone, the mission's count, and the
/// store's fields that a game changes. Nothing that only looks read: no particle, popup, sky or clip of pure
/// decoration, which draw from the effects' own chance.
std::uint64_t ruleState(GameInPlay& run) {
  StateHash hash;
  const tumScript& field = run.field;
  hash << field.startFlag << field.endFlag << field.feeverFlag << field.blackFlag << field.diaUpFlag
       << field.gemStoneUpFlag << field.score << field.layerNo << field.zone.zoneTime
       << field.zone.feeverTimer << field.mission.missionKind << field.mission.missionNum
       << field.gameRecorded();
  hashChain(hash, field.chain1);
  hashChain(hash, field.chain2);
  // In the order in which the field made them, which is the same in every run.
  for (const Handle<tumType>& gem : field.gems()) hashGem(hash, *gem);
  hash << run.clock.startFlag << run.clock.nowTime;

  systemScript& store = run.store;
  hash << store.movieRewardFlag << store.lastScoreCash << store.getCoins << store.getExp
       << store.highScoreCash << store.levelBonus;
  const SavedGame& saved = store;
  hash << saved.highScore << saved.QuillCoins << saved.level << saved.exp << saved.nextExp << saved.amariExp
       << saved.levelAmount << saved.missionFlag << saved.missionNum;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Gems_s& gem = saved.gemData[saved.set[slot]];
    hash << gem.GemLevel << gem.exp << gem.getExp << gem.nextExp << gem.relExp;
  }
  return hash.value();
}

/// Half of each frame's hash, which keeps the file small: a change that hides in one frame shows in the next.
using Record = std::vector<std::uint32_t>;

/// What the rules did in the game, to keep the seed honest: a pinned game that never reaches a rule does not
/// pin it.
struct Reached {
  bool zone = false;
  bool diamond = false;
  bool rawStone = false;
  bool item = false;
};

Record playPinnedGame(Reached& reached) {
  Record record;
  GameInPlay* watched = nullptr;
  GameInPlay run({.seed = kSeed, .runFrame = [&](Game& game) {
                    game.engine().step();
                    if (watched == nullptr) return;
                    record.push_back(std::uint32_t(ruleState(*watched)));
                    const tumScript& field = watched->field;
                    reached.zone |= field.feeverFlag;
                    reached.item |= watched->screen.itemReady();
                    for (const Handle<tumType>& gem : field.gems()) {
                      reached.diamond |= gem->onField() && gem->isDiamond();
                      reached.rawStone |= gem->onField() && gem->isRawStone();
                    }
                  }});
  run.game.jumpTo(run.game.stage().play);
  watched = &run;
  ScriptedPlayer(run.game).playUntilTimeUp();
  run.game.tap("timeUp/end");
  // END credits the game; what the level-up panel then counts up is only shown, but a coin still in flight
  // lands in this time.
  run.game.runFor(kAfterEnd);
  watched = nullptr;
  return record;
}

std::filesystem::path recordFile() { return QUILL_PINNED_GAME; }

Record readRecord() {
  std::ifstream in(recordFile());
  Record record;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') record.push_back(std::uint32_t(std::stoul(line, nullptr, 16)));
  }
  return record;
}

void writeRecord(const Record& record) {
  std::ofstream out(recordFile());
  out << fmt::format("# The rule state after each frame of the pinned game; {}=1 writes it anew.\n",
                     kRepinVariable);
  for (const std::uint32_t hash : record) out << fmt::format("{:08x}\n", hash);
}

TEST(PinnedGame, EveryFrameOfTheSeededGameKeepsItsRuleState) {
  Reached reached;
  const Record record = playPinnedGame(reached);
  EXPECT_TRUE(reached.zone && reached.diamond && reached.rawStone && reached.item)
      << "the seeded game no longer reaches every rule: zone " << reached.zone << ", diamond "
      << reached.diamond << ", raw stone " << reached.rawStone << ", item " << reached.item
      << "; choose another seed";
  if (std::getenv(kRepinVariable) != nullptr) {
    writeRecord(record);
    GTEST_SKIP() << "re-pinned " << record.size() << " frames in " << recordFile();
  }

  const Record pinned = readRecord();
  ASSERT_FALSE(pinned.empty()) << "no record in " << recordFile();
  const auto [mine, theirs] = std::mismatch(record.begin(), record.end(), pinned.begin(), pinned.end());
  const std::size_t frame = std::size_t(mine - record.begin());
  EXPECT_TRUE(mine == record.end() && theirs == pinned.end())
      << "the rule state first differs from the pinned game's at frame " << frame << " after the deal, of "
      << record.size() << " (the pinned game has " << pinned.size()
      << "). If the rules have changed on purpose, re-pin with " << kRepinVariable << "=1 and commit "
      << recordFile().filename();
}

}  // namespace
}  // namespace quill::test
