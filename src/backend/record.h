#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quill::backend {

/// The one class of objects that the service keeps.
inline constexpr const char* kRecordClass = "GameSystem";

using AccountId = std::int64_t;

/// Some of a record's fields: a change names a few, a stored record has them all.
struct RecordFields {
  std::optional<std::string> name;
  std::optional<std::string> date;
  std::optional<std::int32_t> highScore;
  std::optional<std::int32_t> iconNum;
  std::optional<std::int32_t> level;
  std::optional<std::int32_t> language;
  std::optional<std::int32_t> coins;
};

/// A player's line in the ranking, and a copy of a little of their progress.
struct Record {
  std::string objectId;
  AccountId owner = 0;
  RecordFields fields;
};

}  // namespace quill::backend
