#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend_client.h"
#include "platform/date_time.h"

/// The player's record on the backend: what the ranking lists, and a copy of their level, language and coins.
/// Nothing here blocks. A callback runs in a later frame, perhaps after its screen has closed, so let it hold
/// `Handle`s.
namespace quill {

class systemScript;

inline constexpr const char* kRecordClass = "GameSystem";
inline constexpr const char* kHighScoreField = "highScore";

/// "2026/3/9"
std::string dateText(DateTime time);

/// What every player can see of a record.
struct PublicRecord {
  std::string name;
  int highScore = 0;
  int iconNum = 0;
  int level = 0;
  std::string date;
};

/// Nothing when a field is missing or of the wrong type.
std::optional<PublicRecord> readRecord(const BackendObject& object);

/// Whether the store knows the id of a record.
bool hasPlayerRecord(const systemScript& store);
void forgetPlayerRecord(systemScript& store);

/// Creates the record of the account that is logged in, with the store's best, level, coins, icon and
/// language, or finds the one it has. When the id arrives it goes into the store's `ObjectID`, the player
/// record is saved and `onCreated` runs. A failure changes nothing.
void createPlayerRecord(systemScript& store, std::function<void()> onCreated);

/// For a login. Creates the record when the store knows none or the service no longer has the one it knows,
/// and otherwise brings it a best of the store's that no write has brought yet. Then `onReady` runs. When
/// the record cannot be looked for, nothing is done: only a service that answers without it has lost it.
void logInPlayerRecord(systemScript& store, std::function<void()> onReady);

/// Answers with nothing when the find fails or the service does not know the store's `ObjectID`. A record
/// that holds the store's best tells the store that the best need not be sent.
void findPlayerRecord(systemScript& store, std::function<void(const std::optional<PublicRecord>&)> done);

/// One write to the record. Every callback may be left out.
///
///     updatePlayerRecord(store, {.fields = {RecordField::kCoins}});
enum class RecordField { kLevel, kCoins, kLanguage };
struct RecordUpdate {
  /// They get the values that the store holds when the record has been found.
  std::vector<RecordField> fields;
  /// Written together with the date of that moment. A best of the store's that has not reached the record
  /// yet goes with any update.
  std::optional<int> highScore;

  /// The record has been found, and nothing is written yet.
  std::function<void()> onFound;
  /// The write is on its way. Its outcome is never reported; a high score that it fails to write is sent
  /// again with the next one.
  std::function<void()> onSaveStarted;
  /// Right after that, when the write carries a best: `highScore`, or one that an earlier write left unsent.
  std::function<void(int highScore)> onBestSent;
  /// Nothing is written: there is no network (then this runs at once), or the record was not found.
  std::function<void()> onFailed;
};

void updatePlayerRecord(systemScript& store, RecordUpdate update);

}  // namespace quill
