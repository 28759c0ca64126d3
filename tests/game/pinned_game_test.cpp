// Two whole games, each from the deal until END has credited it, against the record of them checked in beside
// this file: a hash of the rule state after every frame. The seeded game is played by the scripted player and
// takes the continue; the scripted game puts gems where it wants them and brings about, one scene after the
// other, what chance seldom does. A change of looks leaves the record alone; a change of a rule, of the
// physics or of the order of a float sum shows up as the first frame that differs. docs/field.md says how to
// re-pin it on purpose.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "support/game_in_play.h"
#include "support/scripted_player.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

/// Set, the test writes the record of today's games instead of comparing with it.
constexpr const char* kRepinVariable = "QUILL_REPIN";
/// This seed's game reaches zone mode, diamonds, raw stones and an item, and has big gems waiting when time
/// is up, in about three minutes.
constexpr std::uint64_t kSeed = 2;
constexpr float kAfterEnd = 2;

/// The scripted game's line-up: the crystal, whose skill raises the chance of diamonds, in the fourth colour,
/// and the red opal, whose burst adds time, in the first zone slot.
constexpr int kBoostSlot = 3;
constexpr int kCrystal = 11;
constexpr int kRedOpal = 203;

/// 64-bit FNV-1a, over the exact bits of each value, so that a float that moves by its last bit counts.
class StateHash {
 public:
  template <class T>
  StateHash& operator<<(T value) {
    std::uint64_t bits = 0;
    if constexpr (std::is_same_v<T, float>) {
      bits = std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_enum_v<T>) {
      bits = static_cast<std::uint64_t>(value);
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

void hashGem(StateHash& hash, const tumType& gem, const UIScript& screen) {
  hash << gem.onField() << gem.life;
  if (!gem.onField()) return;
  const Vec3 at = gem.object().position;
  hash << at.x << at.y << gem.lastKind << gem.layerNum << gem.GemNum << gem.kindNum << gem.FeverKind
       << gem.mNum << gem.CurrentArea << gem.burstProgress() << gem.nearFlag << gem.flashingFlag
       << gem.mergeFlag << gem.zoneFlag << gem.spClear << gem.pauseFlag << screen.colourMergeHolds(gem);
}

void hashBoost(StateHash& hash, const BoostGauge& boost) {
  hash << boost.running() << boost.length() << boost.left();
}

/// What the rules decide: the field, its gems and chains, the clock and the zone's timer, zone and black
/// mode, the mission's count, the boosts, the held item and its colour merge, and the store's fields that a
/// game changes. Nothing that only looks: no particle, popup, sky or clip of pure decoration, which draw from
/// the effects' own chance.
std::uint64_t ruleState(GameInPlay& run) {
  StateHash hash;
  const tumScript& field = run.field;
  hash << field.startFlag << field.endFlag << field.feeverFlag << field.blackFlag << field.diaUpFlag
       << field.gemStoneUpFlag << field.score << field.layerNo << field.zone.zoneTime
       << field.zone.feeverTimer << field.mission.missionKind << field.mission.missionNum
       << field.gameRecorded() << field.blackMode().startTimer() << field.blackMode().timer();
  hashChain(hash, field.chain1);
  hashChain(hash, field.chain2);
  // In the order in which the field made them, which is the same in every run.
  for (const Handle<tumType>& gem : field.gems()) hashGem(hash, *gem, run.screen);
  hash << run.clock.startFlag << run.clock.nowTime << run.zoneTimer.nowTime;

  const UIScript& screen = run.screen;
  hashBoost(hash, screen.diamondBoost());
  hashBoost(hash, screen.rawStoneBoost());
  const HeldItem& item = screen.heldItem();
  const ColourMerge& merge = item.colourMerge();
  hash << item.itemReady() << item.family() << item.colourLayer() << merge.waiting() << merge.layer()
       << merge.sinceStart() << merge.sinceStep();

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

/// What the rules did in a game, to keep the games honest: a pinned game that never reaches a rule does not
/// pin it.
struct Reached {
  bool zone = false;
  bool zoneStartedOver = false;
  bool blackMode = false;
  bool diamond = false;
  bool rawStone = false;
  bool item = false;
  bool colourMerge = false;
  bool boost = false;
  bool secondChain = false;
  bool pausedAtTimeUp = false;
  bool zoneGemAtTimeUp = false;
  bool continued = false;

  /// The states of `wanted` that were not reached, by name.
  std::string missing(const Reached& wanted) const {
    std::string names;
    const auto check = [&](bool Reached::*state, const char* name) {
      if (wanted.*state && !(this->*state)) names += std::string(names.empty() ? "" : ", ") + name;
    };
    check(&Reached::zone, "zone");
    check(&Reached::zoneStartedOver, "a zone started over");
    check(&Reached::blackMode, "black mode");
    check(&Reached::diamond, "diamond");
    check(&Reached::rawStone, "raw stone");
    check(&Reached::item, "item");
    check(&Reached::colourMerge, "colour merge");
    check(&Reached::boost, "boost");
    check(&Reached::secondChain, "second chain");
    check(&Reached::pausedAtTimeUp, "a gem paused at time-up");
    check(&Reached::zoneGemAtTimeUp, "a zone gem waiting at time-up");
    check(&Reached::continued, "the continue");
    return names;
  }
};

/// Records each frame of the game that it watches, once that is set, and notes what the rules reach.
class Recorder {
 public:
  Recorder() = default;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  FrameRunner runner() {
    return [this](Game& game) {
      game.engine().step();
      if (watched_ != nullptr) note(*watched_);
    };
  }
  void watch(GameInPlay* run) { watched_ = run; }

  Record record;
  Reached reached;

 private:
  void note(GameInPlay& run) {
    record.push_back(std::uint32_t(ruleState(run)));
    const tumScript& field = run.field;
    reached.zone |= field.feeverFlag;
    reached.zoneStartedOver |= field.feeverFlag && field.zone.feeverTimer < lastFeverTimer_;
    lastFeverTimer_ = field.zone.feeverTimer;
    reached.blackMode |= field.blackFlag;
    reached.item |= run.screen.itemReady();
    reached.colourMerge |= run.screen.ItemFlag();
    reached.boost |= run.screen.diamondBoost().running() || run.screen.rawStoneBoost().running();
    reached.secondChain |= field.isTap2();
    reached.continued |= run.store.movieRewardFlag && field.startFlag;
    for (const Handle<tumType>& gem : field.gems()) {
      if (!gem->onField()) continue;
      reached.diamond |= gem->isDiamond();
      reached.rawStone |= gem->isRawStone();
      if (field.endFlag && !wasEnded_) {
        reached.pausedAtTimeUp |= gem->pauseFlag && !gem->zoneFlag;
        reached.zoneGemAtTimeUp |= gem->zoneFlag && gem->mNum >= kPlainBurstCount;
      }
    }
    wasEnded_ = field.endFlag;
  }

  GameInPlay* watched_ = nullptr;
  float lastFeverTimer_ = 0;
  bool wasEnded_ = false;
};

void end(GameInPlay& run, Recorder& recorder) {
  run.game.tap("timeUp/end");
  // END credits the game; what the level-up panel then counts up is only shown, but a coin still in flight
  // lands in this time.
  run.game.runFor(kAfterEnd);
  recorder.watch(nullptr);
}

/// The scripted player's game, with the continue.
void playSeededGame(Recorder& recorder) {
  GameInPlay run({.seed = kSeed, .runFrame = recorder.runner()});
  run.game.jumpTo(run.game.stage().play);
  recorder.watch(&run);
  ScriptedPlayer player(run.game);
  player.playUntilTimeUp();
  run.takeExtraTime();
  player.playUntilTimeUp();
  end(run, recorder);
}

/// The scenes that chance seldom brings about, one after another in one game.
void playScriptedGame(Recorder& recorder) {
  StillField still({.seed = kSeed, .runFrame = recorder.runner()}, [](Game& game) {
    systemScript& store = game.store();
    store.gemData[store.set[kBoostSlot]].position = kNoSlot;
    store.set[kBoostSlot] = kCrystal;
    store.gemData[kCrystal].position = kBoostSlot;
    store.set[kFirstZoneSlot] = kRedOpal;
  });
  recorder.watch(&still);
  Game& game = still.game;

  // Two chains at once: while three rubies merge, a diamond takes a fourth, and the colour change that
  // follows passes over the three.
  const StillField::Gems rubies = still.row({kRed, kRed, kRed});
  tumType& diamond = still.place({kDiamondKind, {-2.2f, -0.5f}});
  tumType& ruby = still.place({kRed, {-2.2f + StillField::kPitch, -0.5f}});
  still.trace(rubies);
  still.trace({&diamond, &ruby});
  still.finishMerges();
  game.runFor(4);

  // A held emerald merges every emerald, one step at a time.
  for (const float x : {-1.5f, 0.f, 1.5f}) still.place({kGreen, {x, 2.5f}});
  still.screen.drawStone(still.store.set[kGreen]);
  game.tap("play/itemSlot");
  if (!game.runUntil([&still] { return !still.screen.ItemFlag(); }, 3)) {
    throw std::runtime_error("the colour merge does not end");
  }
  game.runFor(4);

  // A held zone gem starts black mode, in which a touch bursts every gem of its colour.
  const StillField::Gems yellows = still.row({kYellow, kRed, kYellow}, -1.5f);
  still.screen.drawStone(still.store.set[kFirstZoneSlot]);
  game.tap("play/itemSlot");
  still.trace({yellows.front()});
  game.runFor(5);

  // The crystal's skill raises the chance of diamonds for a while.
  still.awaitBurst(still.place({kBoostSlot, {0, -1}, 5}));
  game.runFor(9);

  // A diamond starts zone mode, and a second one starts it over, with its timer full again.
  still.awaitBurst(still.place({kDiamondKind, {0, -1}, 3}));
  game.runFor(2);
  still.awaitBurst(still.place({kDiamondKind, {0, -1}, 3}));
  game.runFor(1);

  // Time is up while a red opal of twelve merges and a ruby of three wait to burst. The opal bursts all the
  // same, and the ruby after the continue, with the rest of its wait.
  still.place({kFirstZoneKind, {1.5f, -1}, 12});
  tumType& waiting = still.place({kRed, {-1.5f, -1}, 3});
  still.timeUp();
  game.runFor(1);
  still.takeExtraTime();
  still.awaitBurst(waiting);
  game.runFor(1);
  still.runOutOfTime();
  end(still, recorder);
}

/// The games by name, in the order of the file.
const std::pair<const char*, void (*)(Recorder&)> kGames[] = {{"seeded", playSeededGame},
                                                              {"scripted", playScriptedGame}};

std::filesystem::path recordFile() { return QUILL_PINNED_GAME; }

/// Each game's record follows a line with its name in brackets.
std::map<std::string, Record> readRecords() {
  std::ifstream in(recordFile());
  std::map<std::string, Record> records;
  Record* game = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      game = &records[line.substr(1, line.find(']') - 1)];
    } else if (game != nullptr) {
      game->push_back(std::uint32_t(std::stoul(line, nullptr, 16)));
    }
  }
  return records;
}

void writeRecords(const std::map<std::string, Record>& records) {
  std::ofstream out(recordFile());
  out << fmt::format("# The rule state after each frame of the pinned games; {}=1 writes it anew.\n",
                     kRepinVariable);
  for (const auto& [name, _] : kGames) {
    out << '[' << name << "]\n";
    for (const std::uint32_t hash : records.at(name)) out << fmt::format("{:08x}\n", hash);
  }
}

TEST(PinnedGame, EveryFrameOfThePinnedGamesKeepsItsRuleState) {
  // The seeded game leaves to chance all that the scripted one sets up.
  const Reached wanted[] = {{.zone = true,
                             .diamond = true,
                             .rawStone = true,
                             .item = true,
                             .pausedAtTimeUp = true,
                             .continued = true},
                            {.zone = true,
                             .zoneStartedOver = true,
                             .blackMode = true,
                             .colourMerge = true,
                             .boost = true,
                             .secondChain = true,
                             .pausedAtTimeUp = true,
                             .zoneGemAtTimeUp = true,
                             .continued = true}};
  std::map<std::string, Record> records;
  for (std::size_t i = 0; i < std::size(kGames); ++i) {
    const auto& [name, play] = kGames[i];
    Recorder recorder;
    // A step of the game that does not come about ends it early; the record still says where it went astray.
    try {
      play(recorder);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "the " << name << " game broke off: " << failure.what();
    }
    EXPECT_EQ(recorder.reached.missing(wanted[i]), "")
        << "the " << name
        << " game no longer reaches every state it pins; choose another seed, or mend its script";
    records[name] = recorder.record;
  }
  if (std::getenv(kRepinVariable) != nullptr) {
    writeRecords(records);
    GTEST_SKIP() << "re-pinned " << records["seeded"].size() << " and " << records["scripted"].size()
                 << " frames in " << recordFile();
  }

  const std::map<std::string, Record> pinned = readRecords();
  for (const auto& [name, _] : kGames) {
    SCOPED_TRACE(name);
    const Record& record = records.at(name);
    ASSERT_TRUE(pinned.contains(name)) << "no record of the " << name << " game in " << recordFile();
    const Record& theirs = pinned.at(name);
    const auto [mine, their] = std::mismatch(record.begin(), record.end(), theirs.begin(), theirs.end());
    const std::size_t frame = std::size_t(mine - record.begin());
    EXPECT_TRUE(mine == record.end() && their == theirs.end())
        << "the rule state of the " << name << " game first differs from the pinned one's at frame " << frame
        << " after the deal, of " << record.size() << " (the pinned one has " << theirs.size()
        << "). If the rules have changed on purpose, re-pin with " << kRepinVariable << "=1 and commit "
        << recordFile().filename();
  }
}

}  // namespace
}  // namespace quill::test
