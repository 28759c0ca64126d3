/*
 * Lists the save keys once, in visitor templates that walk a game's fields as pairs of key and
 * field, so that one list serves both directions. To write, `collectInto` supplies a visitor that
 * copies each field into a `SaveValues`; to read, `readSavedGame` supplies one that looks the key
 * up and assigns the field. A field added to one of the visitors is therefore saved and, from then
 * on, also demanded of every file that is loaded.
 */
#include "data/save_keys.h"

#include <fmt/core.h>

namespace quill {
namespace {

constexpr const char* kOwnedSuffix = "ENABLE";
/// Added after the first release.
constexpr const char* kSentHighScoreKey = "SENTHIGHSCORE";

std::string gemKeyPrefix(int gemId) { return fmt::format("gemdata[{}].", gemId); }

// Each of these calls `visit(key, field)`, for writing and for reading alike.

void visitPlayer(auto& game, auto&& visit) {
  visit("PLAYERNAME", game.PlayerName);
  visit("OBJECTID", game.ObjectID);
  visit("HIGHSCORE", game.highScore);
  visit(kSentHighScoreKey, game.sentHighScore);
  visit("LEVEL", game.level);
  visit("QUILLCOINS", game.QuillCoins);
  visit("EXP", game.exp);
  visit("AMARIEXP", game.amariExp);
  visit("LEVELAMOUNT", game.levelAmount);
  visit("LANGUAGE", game.language);
  visit("NEXTEXP", game.nextExp);
  visit("PUSHFLAG", game.pushFlag);
  visit("BGM", game.bgm);
  visit("SE", game.se);
  visit("LOGINDAY", game.loginDay);
  visit("NEXTTIME", game.nextTime);
  visit("FIRSTBONUS", game.firstBonus);
  for (int i = 0; i < kDailyMissionCount; ++i) {
    // Keys count from 1 and the arrays from 0: `i` = 0 gives `DAYLYMISSION1FLAG` and
    // `MISSION1KIND`.
    visit(fmt::format("DAYLYMISSION{}FLAG", i + 1), game.daylyMissionFlag[i]);
    visit(fmt::format("MISSION{}KIND", i + 1), game.missionKind[i]);
  }
  visit("MISSIONFLAG", game.missionFlag);
  visit("MISSIONNUM", game.missionNum);
  // Unlike the mission keys, these count from 0: the first slot is `SET[0]`.
  for (int slot = 0; slot < kSlotCount; ++slot) visit(fmt::format("SET[{}]", slot), game.set[slot]);
}

/// Without the password, which is written but never read.
void visitAccount(auto& game, auto&& visit) {
  // The player's group has this key too. Both stand for the same field, so in a whole game the
  // second visit changes nothing.
  visit("PLAYERNAME", game.PlayerName);
  visit("ICONNUM", game.iconNum);
}

void visitGem(auto& game, int gemId, auto&& visit) {
  auto& gem = game.gemData[gemId];
  const std::string prefix = gemKeyPrefix(gemId);
  visit(prefix + kOwnedSuffix, gem.Enable);
  visit(prefix + "GEMLEVEL", gem.GemLevel);
  visit(prefix + "SKILL", gem.skill);
  visit(prefix + "SKILLRANK", gem.skillRank);
  visit(prefix + "BASESCORE", gem.baseScore);
  visit(prefix + "MAG", gem.magnification);
  visit(prefix + "POS", gem.position);
  visit(prefix + "NEWFLAG", gem.newFlag);
  visit(prefix + "EXP", gem.exp);
  visit(prefix + "BASEEXP", gem.baseExp);
  visit(prefix + "NEXTEXP", gem.nextExp);
  visit(prefix + "RELEXP", gem.relExp);
  visit(prefix + "GETEXP", gem.getExp);
  visit(prefix + "AMOUNT", gem.amount);
  visit(prefix + "CAPFLAG", gem.capFlag);
  // The number in the key is a multiple of `kLevelsPerCap`, not the index: `cap[0]` gets one times
  // that constant, `cap[1]` twice. Changing the constant would rename the keys, and files already
  // written would no longer load.
  for (int i = 0; i < kCapCount; ++i)
    visit(fmt::format("{}CAP{}", prefix, (i + 1) * kLevelsPerCap), gem.cap[i]);
}

void visitWholeGame(auto& game, auto&& visit) {
  visitPlayer(game, visit);
  visitAccount(game, visit);
  for (const int gemId : kGemIds) visitGem(game, gemId, visit);
}

// The visitor keeps a reference, so `values` must outlive it. `emplace` leaves a key that is
// already there as it is.
auto collectInto(SaveValues& values) {
  return [&values](std::string key, const auto& field) { values.emplace(std::move(key), field); };
}

}  // namespace

SaveValues playerValues(const SavedGame& game) {
  SaveValues values;
  visitPlayer(game, collectInto(values));
  return values;
}

SaveValues accountValues(const SavedGame& game) {
  SaveValues values{{"PASSWORD", game.password}};
  visitAccount(game, collectInto(values));
  return values;
}

SaveValues gemValues(const SavedGame& game, int gemId) {
  SaveValues values;
  visitGem(game, gemId, collectInto(values));
  return values;
}

SaveValues wholeGameValues(const SavedGame& game) {
  SaveValues values;
  visitWholeGame(game, collectInto(values));
  return values;
}

SaveValues ownEveryGemValues() {
  SaveValues values;
  // The literal must have the type of `Enable`, since `readSavedGame` takes a value of another
  // type for a missing one.
  for (const int gemId : kGemIds) values.emplace(gemKeyPrefix(gemId) + kOwnedSuffix, 1);
  return values;
}

std::optional<SavedGame> readSavedGame(const SaveValues& values) {
  SavedGame game;
  bool whole = true;
  visitWholeGame(game, [&]<class Field>(const std::string& key, Field& field) {
    const auto entry = values.find(key);
    // `get_if` converts nothing: an `int` stored where the field is a `float` gives null, just
    // like an absent key.
    const Field* value = entry == values.end() ? nullptr : std::get_if<Field>(&entry->second);
    if (value != nullptr) {
      field = *value;
    } else if (key != kSentHighScoreKey) {
      // The walk goes on after a gap, but the half-filled game is thrown away below.
      whole = false;
    }
  });
  if (!whole) return std::nullopt;
  // Until then every best went out with the game that made it, as far as the game could tell.
  if (!values.contains(kSentHighScoreKey)) game.sentHighScore = static_cast<int>(game.highScore);
  // Grades have no key in the file; they come from the table of gems at each load.
  for (const GemFacts& gem : kGems) game.gemData[gem.id].grade = gem.grade;
  return game;
}

}  // namespace quill
