/*
 * Checks the store that holds the player's progress, by changing fields, sending save codes and
 * then reading the file directly or restarting the game. A save code picks one group of keys: one
 * gem, the player or the account. The rules tested here are that a save writes its own group, that
 * a spoilt file gives way to the previous one, and that a refused save goes along with the next
 * while a failed reset does not. The last tests cover level thresholds, end-of-game figures,
 * volumes and texts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/language.h"
#include "data/save_keys.h"
#include "host/save/save_cipher.h"
#include "host/save/save_encoding.h"
#include "host/save/save_file.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "support/disk_faults.h"
#include "support/engine_fixture.h"
#include "support/game.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

class StoreTest : public Test {
 protected:
  systemScript& store() { return game.store(); }
  void save(int code) { send(store().object(), &SysRecieveMessage::SaveCalc, code); }

  std::filesystem::path data1() const { return game.folder() / "data1"; }
  /// What is on the disk right now.
  SaveValues file() const { return decodeSaveValues(cipher.open(readBytes(data1())).value()).value(); }

  // Comes first because both the cipher and the game are built from it.
  const GameOptions options{};
  const SaveCipher cipher{options.settings.savePassword};
  Game game{options};
};

/// The save file of a new player, spelled out: players' files depend on these keys and types.
SaveValues newPlayersFile(const std::string& marker, DateTime now) {
  // The type of a value is part of the format: 0 and 0.f are not interchangeable, and a load turns
  // down a file in which one stands for the other.
  SaveValues file{{"PLAYERNAME", marker},
                  {"ICONNUM", 0},
                  {"OBJECTID", "test"s},
                  {"HIGHSCORE", 0.f},
                  {"SENTHIGHSCORE", 0},
                  {"LANGUAGE", 0},
                  {"LEVEL", 1},
                  {"QUILLCOINS", 0},
                  {"EXP", 0.f},
                  {"AMARIEXP", 0.f},
                  {"LEVELAMOUNT", 0.f},
                  {"NEXTEXP", 262.5f},
                  {"PUSHFLAG", true},
                  {"BGM", 1.f},
                  {"SE", 1.f},
                  {"LOGINDAY", 0},
                  {"NEXTTIME", now},
                  {"FIRSTBONUS", 0},
                  {"DAYLYMISSION1FLAG", false},
                  {"DAYLYMISSION2FLAG", false},
                  {"DAYLYMISSION3FLAG", false},
                  {"MISSION1KIND", 0},
                  {"MISSION2KIND", 0},
                  {"MISSION3KIND", 0},
                  {"MISSIONFLAG", 0},
                  {"MISSIONNUM", 0}};
  struct Row {
    int id, skill, baseScore, position, baseExp;
  };
  const std::vector<Row> gems{
      {0, 0, 10, 0, 64},       {1, 0, 10, 1, 64},       {2, 0, 10, 2, 64},       {3, 0, 10, 3, 64},
      {4, 0, 10, 4, 64},       {5, 0, 10, 5, 64},       {6, 0, 10, 6, 64},       {7, 1, 24, -1, 64},
      {8, 3, 64, -1, 64},      {9, 1, 26, -1, 64},      {10, 1, 28, -1, 64},     {11, 5, 16, -1, 64},
      {12, 4, 42, -1, 64},     {13, 1, 22, -1, 64},     {14, 1, 28, -1, 64},     {15, 2, 34, -1, 64},
      {16, 6, 36, -1, 64},     {100, 100, 500, 7, 10},  {101, 100, 850, -1, 10}, {200, 200, 32, 8, 128},
      {201, 200, 32, 9, 128},  {202, 200, 32, 10, 128}, {203, 203, 80, -1, 128}, {204, 200, 50, -1, 128},
      {205, 200, 50, -1, 128}, {206, 200, 50, -1, 128}, {207, 201, 80, -1, 128}, {208, 202, 50, -1, 128},
      {209, 200, 50, -1, 128}};
  for (const Row& gem : gems) {
    // A gem that has a slot belongs to a new player from the start. The other 18 begin with ENABLE
    // 0 and position -1.
    const SaveValues record{{"ENABLE", gem.position >= 0 ? 1 : 0},
                            {"GEMLEVEL", 1},
                            {"SKILL", gem.skill},
                            {"SKILLRANK", 1},
                            {"BASESCORE", float(gem.baseScore)},
                            {"MAG", 1.f},
                            {"POS", gem.position},
                            {"NEWFLAG", 0},
                            {"EXP", 0},
                            {"BASEEXP", gem.baseExp},
                            {"NEXTEXP", float(gem.baseExp)},
                            {"RELEXP", float(gem.baseExp)},
                            {"GETEXP", 0},
                            {"AMOUNT", 0.f},
                            {"CAPFLAG", false}};
    for (const auto& [suffix, value] : record) file[fmt::format("gemdata[{}].{}", gem.id, suffix)] = value;
    // Nine caps and the fifteen fields above make 24 keys per gem.
    for (int cap = 10; cap <= 90; cap += 10) file[fmt::format("gemdata[{}].CAP{}", gem.id, cap)] = false;
    if (gem.position >= 0) file[fmt::format("SET[{}]", gem.position)] = gem.id;
  }
  return file;
}

/// Gives every saved field a value that it did not have, and every number one of its own.
void changeEverything(SavedGame& game) {
  // Counting from above 1000 keeps the numbers apart, but it also fills the line-up with ids that
  // no gem has. A test that loads the result has to set a real line-up first.
  int next = 1000;
  game.PlayerName = "宝石ハンター";
  game.ObjectID = "a1b2";
  game.nextTime += 90h;
  game.pushFlag = false;
  for (int* field : {&game.iconNum, &game.sentHighScore, &game.QuillCoins, &game.level, &game.language,
                     &game.loginDay, &game.missionFlag, &game.missionNum, &game.firstBonus})
    *field = ++next;
  for (float* field :
       {&game.highScore, &game.exp, &game.nextExp, &game.amariExp, &game.levelAmount, &game.bgm, &game.se})
    *field = float(++next) / 7;
  for (int& kind : game.missionKind) kind = ++next;
  for (bool& done : game.daylyMissionFlag) done = true;
  for (int& gemId : game.set) gemId = ++next;
  for (const int id : kGemIds) {
    Gems_s& gem = game.gemData[id];
    for (int* field : {&gem.Enable, &gem.GemLevel, &gem.skill, &gem.skillRank, &gem.position, &gem.newFlag,
                       &gem.exp, &gem.baseExp, &gem.getExp})
      *field = ++next;
    for (float* field : {&gem.baseScore, &gem.magnification, &gem.nextExp, &gem.relExp, &gem.amount})
      *field = float(++next) / 7;
    gem.capFlag = true;
    for (bool& reached : gem.cap) reached = true;
  }
}

// Goes through the keys of `after`, so a key that has vanished from it is not reported. Callers
// who need that swap the arguments or check the size as well.
std::vector<std::string> changedKeys(const SaveValues& before, const SaveValues& after) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : after) {
    if (!before.contains(key) || before.at(key) != value) keys.push_back(key);
  }
  return keys;
}

TEST_F(StoreTest, AFirstStartWritesTheInitialData) {
  const SaveValues expected = newPlayersFile(options.settings.unregisteredMarker, options.now);
  EXPECT_THAT(changedKeys(expected, file()), IsEmpty());
  // 26 single keys and 11 slots make 37, and 29 gems have 24 keys each, 733 in all. The comparison
  // above finds extra and differing keys, and the size then rules out missing ones.
  EXPECT_EQ(file().size(), 37 + 29 * 24);
  EXPECT_EQ(store().password, options.settings.accountPassword);

  const SavedGame first = store();
  game.restart();
  EXPECT_TRUE(first == store());
}

TEST_F(StoreTest, ALoadSetsTheGradesAndThePasswordWhateverWasSaved) {
  store().password = "stale";
  store().gemData[8].grade = 1;
  save(kSaveAccount);
  save(8);
  store().loadSystemData();

  EXPECT_EQ(store().password, options.settings.accountPassword);
  std::map<int, std::vector<int>> byGrade;
  for (int id = 0; id < kGemDataSize; ++id) {
    // The index range has gaps, such as 17 to 99, whose entries equal a blank record.
    if (store().gemData[id] != Gems_s{}) byGrade[store().gemData[id].grade].push_back(id);
  }
  EXPECT_EQ(byGrade, (std::map<int, std::vector<int>>{{1, {0, 1, 2, 3, 4, 5, 6, 11}},
                                                      {2, {7, 9, 10, 13, 14, 200, 201, 202}},
                                                      {3, {15, 16, 100, 204, 205, 206, 208, 209}},
                                                      {4, {8, 12, 101, 203, 207}}}));
}

TEST_F(StoreTest, EverySavedFieldSurvivesARestart) {
  changeEverything(store());
  // A load takes the positions from the line-up, so the two have to agree.
  for (const int id : kGemIds) store().gemData[id].position = kNoSlot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Runs from gem 209 in slot 0 down to 101 in slot 10. Each gem comes once, since its record
    // has room for one position.
    store().set[slot] = kGemIds.at(kGemCount - 1 - slot);
    store().gemData[store().set[slot]].position = slot;
  }
  const SavedGame changed = store();
  save(kSavePlayer);
  save(kSaveAccount);
  for (const int id : kGemIds) save(id);
  game.restart();
  EXPECT_TRUE(changed == store());
}

TEST_F(StoreTest, ASaveCodeWritesItsOwnGroupAndNoOther) {
  changeEverything(store());
  const auto keysWrittenBy = [&](int code) {
    const SaveValues before = file();
    save(code);
    return changedKeys(before, file());
  };
  for (const int code : {-1, 17, 99, 102, 199, 210, 997, 1000})
    EXPECT_THAT(keysWrittenBy(code), IsEmpty()) << code;
  EXPECT_THAT(keysWrittenBy(10), AllOf(SizeIs(24), Each(StartsWith("gemdata[10]."))));
  // These are the 37 keys outside the gems without ICONNUM. Both groups write PLAYERNAME, so the
  // name has to change once more before 999 can show it as changed, while PASSWORD counts because
  // the file did not have that key yet.
  EXPECT_THAT(keysWrittenBy(998),
              AllOf(SizeIs(36), Each(Not(AnyOf("ICONNUM", "PASSWORD", StartsWith("gemdata"))))));
  store().PlayerName = "Bo";
  EXPECT_THAT(keysWrittenBy(999), ElementsAre("ICONNUM", "PASSWORD", "PLAYERNAME"));
}

TEST_F(StoreTest, AResetRestoresTheSavedFieldsAndLeavesTheRest) {
  const SavedGame initial = store();
  changeEverything(store());
  for (const int code : {kSavePlayer, kSaveAccount, 209}) save(code);
  store().getCoins = 5;
  store().item3Flag = true;

  store().systemResetCalc();
  EXPECT_TRUE(initial == store());
  // A first start writes no PASSWORD, but the account save above does, so it is the one key in
  // which the file differs from the initial data after the reset.
  EXPECT_THAT(changedKeys(wholeGameValues(initial), file()), ElementsAre("PASSWORD"));
  EXPECT_EQ(store().getCoins, 5);
  EXPECT_TRUE(store().item3Flag);
}

TEST_F(StoreTest, OpeningAllGemsChangesOnlyWhoOwnsThem) {
  const SaveValues before = file();
  store().gemData[7].GemLevel = 50;
  store().allGemsOpen();
  // Eleven gems belong to a new player already, so 18 change. Level 50 was never saved and is 1
  // again afterwards, so the call also drops unsaved changes to a gem.
  EXPECT_THAT(changedKeys(before, file()), AllOf(SizeIs(29 - 11), Each(EndsWith(".ENABLE"))));
  for (const int id : kGemIds) EXPECT_EQ(store().gemData[id].Enable, 1) << id;
  EXPECT_EQ(store().gemData[7].GemLevel, 1);
}

TEST_F(StoreTest, AFileWithAKeyMissingOrMistypedGivesWayToThePreviousOne) {
  store().QuillCoins = 100;
  save(kSavePlayer);
  const SavedGame previous = store();
  // The second save turns the file with 100 coins into the previous one. Below, data1 alone is
  // spoilt, and the load has to come back to those 100.
  store().QuillCoins = 200;
  save(kSavePlayer);

  SaveValues missing = file();
  missing.erase("gemdata[209].CAP90");
  SaveValues mistyped = file();
  mistyped["LOGINDAY"] = 1.f;
  for (const SaveValues& values : {missing, mistyped}) {
    writeBytes(data1(), cipher.seal(encodeSaveValues(values)));
    game.restart();
    EXPECT_TRUE(previous == store());
  }
}

TEST_F(StoreTest, AFileFromBeforeTheSentBestTakesItsBestForSent) {
  store().highScore = 812.9f;
  save(kSavePlayer);
  SaveValues older = file();
  older.erase("SENTHIGHSCORE");
  writeBytes(data1(), cipher.seal(encodeSaveValues(older)));
  game.restart();
  EXPECT_EQ(store().highScore, 812.9f);
  // The absence of this one key does not turn the file down. The value is taken from the high
  // score with its fraction cut off, so 812.9 gives 812.
  EXPECT_EQ(store().sentHighScore, 812);
}

TEST_F(StoreTest, StartsAfreshOnlyWhenNoGoodFileIsLeft) {
  writeBytes(data1(), "damaged");
  game.restart();
  EXPECT_THAT(changedKeys(file(), newPlayersFile(options.settings.unregisteredMarker, options.now)),
              IsEmpty());
  EXPECT_EQ(readBytes(data1().concat(".damaged-1")), "damaged");
}

TEST_F(StoreTest, AFileThatCannotBeOpenedStopsTheStart) {
  std::filesystem::remove(data1());
  // A directory in the file's place makes the reading itself fail, which is different from damaged
  // contents. The start has to stop here, where a damaged file would lead to the previous one or a
  // new game.
  std::filesystem::create_directory(data1());
  EXPECT_THROW(game.restart(), FatalError);
}

TEST_F(StoreTest, WhatAFullDiskRefusedGoesWithTheNextSave) {
  store().gemData[8].Enable = 1;
  store().QuillCoins = 1;
  {
    const FullDisk full;
    save(8);
    save(kSavePlayer);
  }
  EXPECT_THAT(game.takeFailures(), SizeIs(2));
  store().QuillCoins = 2;
  // The code names the player's group, yet gem 8 has to reach the disk too, because its refused
  // save is still waiting.
  save(kSavePlayer);
  game.restart();
  EXPECT_EQ(store().gemData[8].Enable, 1);
  EXPECT_EQ(store().QuillCoins, 2);
}

TEST_F(StoreTest, AllTheSavesOfAFrameAreOneWriteWithinThatFrame) {
  const long before = game.saves().writes();
  Journal journal;
  game.scene().root().addChild("saver").add<Probe>(journal).after(kFrameTime, [&] {
    // Eleven saves, one per slot, have to end in a single write. Each takes the values as they are
    // at the call, so the 78 set after the loop stays out of the file.
    for (const int id : store().set) {
      store().gemData[id].exp = 77;
      save(id);
    }
    // Not saved, so it must not slip in.
    store().gemData[store().set[0]].exp = 78;
  });
  game.step();
  EXPECT_EQ(game.saves().writes(), before + 1);
  game.restart();
  for (const int id : store().set) EXPECT_EQ(store().gemData[id].exp, 77) << id;
}

TEST_F(StoreTest, AFailedResetNeverHappensLater) {
  store().gemData[8].Enable = 1;
  save(8);
  {
    const FullDisk full;
    EXPECT_THROW(store().systemResetCalc(), std::system_error);
  }
  // A refused save would go along with this one, but a failed reset must not, or gem 8 would be
  // gone after the restart.
  save(kSaveAccount);
  game.restart();
  EXPECT_EQ(store().gemData[8].Enable, 1);
}

TEST_F(StoreTest, AFirstStartOnAFullDiskIsPlayableAndSavedOnceThereIsRoom) {
  std::filesystem::remove(data1());
  {
    const FullDisk full;
    game.restart();
  }
  EXPECT_THAT(game.takeFailures(), SizeIs(1));
  EXPECT_EQ(store().set[kSpecialSlot], 100);
  store().QuillCoins = 7;
  // A file that lacks the gems would be turned down and the game would begin again with 0 coins.
  // This save therefore has to bring the unsaved initial data with it.
  save(kSavePlayer);
  game.restart();
  EXPECT_EQ(store().QuillCoins, 7);
}

TEST_F(StoreTest, IndexesAreChecked) {
  EXPECT_THROW(store().gemData[kRawStoneId], std::out_of_range);
  EXPECT_THROW(store().set[kNoSlot], std::out_of_range);
}

TEST_F(StoreTest, ALevelUpRaisesTheGemsThresholdByGradeAndBandAndSavesIt) {
  struct Row {
    int gemId, level;
    float span, threshold;
  };
  const std::vector<Row> rows{
      {0, 2, 78, 142},     {0, 3, 84, 226},    {8, 2, 101, 165},    {100, 2, 14, 24},    {200, 2, 172, 300},
      {2, 0, 64, 64},      {1, 10, 130, 194},  {1, 11, 152, 346},   {1, 25, 282, 628},   {1, 35, 396, 1024},
      {1, 45, 525, 1549},  {1, 55, 821, 2370}, {1, 65, 1012, 3382}, {1, 75, 1220, 4602}, {1, 90, 1400, 6002},
      {1, 91, 1050, 7052}, {1, 99, 1136, 8188}};
  // Rows for the same gem build on each other, so their order matters: gem 0 goes from 64 + 78 to
  // 142, then from 142 + 84 to 226. At level 0 the threshold starts over at 64.
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("gem {} at level {}", row.gemId, row.level));
    store().gemData[row.gemId].GemLevel = row.level;
    store().nextExpCalc(row.gemId);
    // Loading from the file shows that nextExpCalc has saved the record, with the level that was
    // set just before.
    store().loadSystemData();
    const Gems_s& gem = store().gemData[row.gemId];
    EXPECT_EQ(gem.GemLevel, row.level);
    EXPECT_EQ(gem.relExp, row.span);
    EXPECT_EQ(gem.nextExp, row.threshold);
  }
}

TEST(GemRecord, StopsOnceAtEveryTenthLevel) {
  Gems_s gem{.GemLevel = 1, .baseScore = 10, .nextExp = 64};
  std::vector<int> stops;
  while (gem.GemLevel < kMaxGemLevel) {
    gem.raiseLevel();
    gem.stopAtNewCap();
    // Clears the flag, or each level after the first stop would be listed as well. The second call
    // then has to return false, since a cap that was reached once does not stop the gem again.
    if (std::exchange(gem.capFlag, false)) stops.push_back(gem.GemLevel);
    EXPECT_FALSE(gem.stopAtNewCap());
  }
  EXPECT_THAT(stops, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90));
  EXPECT_EQ(gem.baseScore, 990);
  EXPECT_EQ(gem.exp, 64);
}

TEST_F(StoreTest, WorksOutTheFiguresAtTheEndOfAGame) {
  store().lastScoreCash = 1000;
  store().highScoreCash = 5000;
  store().newRecordCalc();
  // The figure drops from 5,000 to 1,000, so the result is not simply the larger of the two.
  EXPECT_EQ(store().highScoreCash, 1000);

  store().levelBonusCalc();
  EXPECT_EQ(store().levelBonus, 0);
  store().level = 10;
  store().levelBonusCalc();
  EXPECT_FLOAT_EQ(store().levelBonus, 30);
  store().nextLevelCalc();
  EXPECT_NEAR(store().nextExp, 407.2237, 0.001);
}

TEST_F(StoreTest, TheVolumesAndTheLocaleFollowItAtOnceAndFromStartUp) {
  store().bgm = 0.25f;
  store().se = 0;
  store().language = kJapanese;
  const auto expectApplied = [&] {
    EXPECT_EQ(game.audio().busVolume(Bus::kMusic), 0.25f);
    EXPECT_EQ(game.audio().busVolume(Bus::kEffects), 0);
    EXPECT_EQ(game.scene().locale, "ja");
  };
  game.step();
  expectApplied();

  save(kSavePlayer);
  // Turns both buses up by hand, so that the low volumes after the restart have to come from the
  // start-up and cannot be left over.
  for (const Bus bus : {Bus::kMusic, Bus::kEffects}) game.audio().setBusVolume(bus, 1);
  game.restart();
  expectApplied();
}

TEST(Localized, AnUnknownLanguageLeavesTheTextAsItIs) {
  using Word = const char*;
  // Eleven words do not make a Localized, so a text that lacks a language is already refused by
  // the compiler.
  static_assert(
      !std::is_constructible_v<Localized, Word, Word, Word, Word, Word, Word, Word, Word, Word, Word, Word>);

  Text label({});
  setText(label, kLocaleTags, kArabic);
  for (const int unknown : {-1, kLanguageCount}) setText(label, kLocaleTags, unknown);
  EXPECT_EQ(label.text, "ar");
}

}  // namespace
}  // namespace quill::test
