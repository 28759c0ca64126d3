/*
 * Keeps the backend's record in step with the store through asynchronous calls. Logins and updates
 * first go through lookUp, which tells a missing record from a failed search, and then write what
 * highScoreToSend and fieldsOf put together. The store's sentHighScore links the calls: it is the
 * best known to have reached the record, and it rises when a write succeeds or a lookup reads that
 * best back. Callbacks hold a Handle to the store and check it before they use it, since the
 * answer may come after the store is gone.
 */
#include "online/player_record.h"

#include <fmt/core.h>

#include "data/system_script.h"
#include "platform/device.h"
#include "platform/engine/game_object.h"

namespace quill {
namespace {

constexpr const char* kNameField = "name";
constexpr const char* kIconField = "iconNum";
constexpr const char* kLevelField = "level";
constexpr const char* kLanguageField = "language";
constexpr const char* kCoinsField = "QuillCoin_free";
constexpr const char* kDateField = "date";

template <class T>
bool readField(const BackendObject& object, const char* name, T& value) {
  const auto field = object.fields.find(name);
  // The type has to match exactly, without conversion. On failure `value` is left as it was.
  if (field == object.fields.end() || !std::holds_alternative<T>(field->second)) return false;
  value = std::get<T>(field->second);
  return true;
}

std::string today(const systemScript& store) { return dateText(store.platform().device.now()); }

int bestOf(const systemScript& store) { return static_cast<int>(store.highScore); }

/// The update's own high score, or else a best that no write has brought to the record yet.
std::optional<int> highScoreToSend(const RecordUpdate& update, const systemScript& store) {
  if (update.highScore) return update.highScore;
  // With a best of 500 and 300 sent, this gives 500; with 500 sent, it gives nothing.
  if (bestOf(store) > store.sentHighScore) return bestOf(store);
  return std::nullopt;
}

BackendFields fieldsOf(const RecordUpdate& update, const systemScript& store, std::optional<int> highScore) {
  BackendFields fields;
  for (const RecordField field : update.fields) {
    switch (field) {
      case RecordField::kLevel: fields[kLevelField] = store.level; break;
      case RecordField::kCoins: fields[kCoinsField] = store.QuillCoins; break;
      case RecordField::kLanguage: fields[kLanguageField] = store.language; break;
    }
  }
  // The date belongs to the high score, so an update of coins alone leaves the record's date as it
  // is.
  if (highScore) {
    fields[kHighScoreField] = *highScore;
    fields[kDateField] = today(store);
  }
  return fields;
}

/// Keeps the best that a write has brought to the record, so that it is not sent again.
BackendClient::Done noteSent(systemScript& store, std::optional<int> highScore) {
  if (!highScore) return nullptr;
  return [owner = Handle<systemScript>(store), highScore = *highScore](const BackendError& error) {
    // Answers of overlapping writes may arrive in any order. If 700 has been noted, a late answer
    // for 500 must not lower it, or 700 would be sent again.
    if (error || !owner || highScore <= owner->sentHighScore) return;
    owner->sentHighScore = highScore;
    send(owner->object(), &SysRecieveMessage::SaveCalc, kSavePlayer);
  };
}

void callIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

/// What a find of the store's record came back with.
enum class Lookup { kFound, kMissing, kFailed };

void lookUp(systemScript& store, std::function<void(Lookup, const std::optional<PublicRecord>&)> done) {
  store.platform().backend.findById(
      kRecordClass, store.ObjectID,
      [owner = Handle<systemScript>(store), done = std::move(done)](const BackendError& error,
                                                                    const std::vector<BackendObject>& found) {
        // Only an answer without an error and without a record counts as missing, because
        // logInPlayerRecord then creates a new one. An error, or a record that readRecord rejects,
        // is kFailed and leaves the id alone.
        if (error) return done(Lookup::kFailed, std::nullopt);
        if (found.empty()) return done(Lookup::kMissing, std::nullopt);
        const std::optional<PublicRecord> record = readRecord(found.front());
        // Catches a best that is in the record though the store never noted it, as when a write's
        // answer was lost: record 900, best 900, sent 700 raises sent to 900. This comes before
        // `done`, so that the callers' highScoreToSend finds nothing left to send.
        if (record && owner && record->highScore >= bestOf(*owner) && bestOf(*owner) > owner->sentHighScore) {
          owner->sentHighScore = bestOf(*owner);
          send(owner->object(), &SysRecieveMessage::SaveCalc, kSavePlayer);
        }
        done(record ? Lookup::kFound : Lookup::kFailed, record);
      });
}

}  // namespace

std::string dateText(DateTime time) {
  const std::chrono::year_month_day date = dateOf(time);
  return fmt::format("{}/{}/{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<PublicRecord> readRecord(const BackendObject& object) {
  PublicRecord record;
  if (readField(object, kNameField, record.name) && readField(object, kHighScoreField, record.highScore) &&
      readField(object, kIconField, record.iconNum) && readField(object, kLevelField, record.level) &&
      readField(object, kDateField, record.date)) {
    return record;
  }
  return std::nullopt;
}

bool hasPlayerRecord(const systemScript& store) { return store.ObjectID != kNoObjectId; }

void forgetPlayerRecord(systemScript& store) { store.ObjectID = kNoObjectId; }

void createPlayerRecord(systemScript& store, std::function<void()> onCreated) {
  // A record made later than the registration starts with what the player has by then.
  const BackendFields fields = {
      {kNameField, store.PlayerName}, {kHighScoreField, bestOf(store)}, {kIconField, store.iconNum},
      {kLevelField, store.level},     {kLanguageField, store.language}, {kCoinsField, store.QuillCoins},
      {kDateField, today(store)},
  };
  store.platform().backend.create(kRecordClass, fields,
                                  [owner = Handle<systemScript>(store), onCreated = std::move(onCreated)](
                                      const BackendError& error, const std::string& objectId) {
                                    if (error || !owner) return;
                                    owner->ObjectID = objectId;
                                    // The id is stored and its save requested before onCreated, so
                                    // the callback can already use the record. sentHighScore stays
                                    // as it is here; a later lookUp raises it when it reads the
                                    // best in the record.
                                    send(owner->object(), &SysRecieveMessage::SaveCalc, kSavePlayer);
                                    callIfSet(onCreated);
                                  });
}

void logInPlayerRecord(systemScript& store, std::function<void()> onReady) {
  if (!hasPlayerRecord(store)) return createPlayerRecord(store, std::move(onReady));

  // The id is copied now so that the update goes to the record that was looked up, even if the
  // store's id changes before the answer.
  lookUp(store, [owner = Handle<systemScript>(store), objectId = store.ObjectID,
                 onReady = std::move(onReady)](Lookup lookup, const std::optional<PublicRecord>&) {
    if (!owner || lookup == Lookup::kFailed) return;
    if (lookup == Lookup::kMissing) {
      // Gone, as when its row was removed by hand; the account is still there, so it gets a new one.
      forgetPlayerRecord(*owner);
      return createPlayerRecord(*owner, onReady);
    }
    // A game that was quit before its result's write left the best for this one.
    const std::optional<int> highScore = highScoreToSend({}, *owner);
    // No fields are listed here, so without an unsent best there is nothing to write.
    if (highScore) {
      owner->platform().backend.update(kRecordClass, objectId, fieldsOf({}, *owner, highScore),
                                       noteSent(*owner, highScore));
    }
    // Runs once the write has been started, not when it is finished.
    callIfSet(onReady);
  });
}

void findPlayerRecord(systemScript& store, std::function<void(const std::optional<PublicRecord>&)> done) {
  lookUp(store,
         [done = std::move(done)](Lookup, const std::optional<PublicRecord>& record) { done(record); });
}

void updatePlayerRecord(systemScript& store, RecordUpdate update) {
  if (!store.platform().backend.reachable()) return callIfSet(update.onFailed);

  findPlayerRecord(store, [owner = Handle<systemScript>(store), objectId = store.ObjectID,
                           update = std::move(update)](const std::optional<PublicRecord>& record) {
    // When the store is gone, none of the update's callbacks runs, not even onFailed.
    if (!owner) return;
    if (!record) return callIfSet(update.onFailed);
    // Comes before the values are read, so a change that onFound makes to the store goes into this
    // write.
    callIfSet(update.onFound);
    const std::optional<int> highScore = highScoreToSend(update, *owner);
    owner->platform().backend.update(kRecordClass, objectId, fieldsOf(update, *owner, highScore),
                                     noteSent(*owner, highScore));
    callIfSet(update.onSaveStarted);
    // Reports the score as sent before the backend has answered; only noteSent, on success,
    // records it in sentHighScore.
    if (highScore && update.onBestSent) update.onBestSent(*highScore);
  });
}

}  // namespace quill
