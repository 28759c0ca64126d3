/*
 * Reads JSON bodies and query numbers into checked values and writes the JSON answers. A body is
 * parsed into an object, each known key is taken out of it, and whatever is left over is refused.
 * Two tables of fields drive both directions, so the same rows decide what a record's body may
 * hold and which fields other players see. A key that is absent becomes an empty optional, which
 * readSomeFields accepts and readAllFields does not.
 */
#include "backend/wire.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/protocol.h"

namespace quill::backend {
namespace {

using Json = nlohmann::json;

// Lengths are in UTF-16 units, as the game's name entry counts them.
constexpr std::size_t kMaxNameLength = 12;
constexpr std::size_t kMaxTextLength = 32;
constexpr std::int32_t kMaxInteger = std::numeric_limits<std::int32_t>::max();

// Ties a JSON key to the member of RecordFields that holds its value. The key may differ from the
// member's name, as it does for coins. With isPublic false, writeResults shows the field to the
// record's owner alone.
template <typename T>
struct Field {
  const char* key;
  std::optional<T> RecordFields::*member;
  bool isPublic;
};

constexpr std::array<Field<std::string>, 2> kTextFields{{
    {"name", &RecordFields::name, true},
    {"date", &RecordFields::date, true},
}};

constexpr std::array<Field<std::int32_t>, 5> kIntegerFields{{
    {"highScore", &RecordFields::highScore, true},
    {"iconNum", &RecordFields::iconNum, true},
    {"level", &RecordFields::level, true},
    {"language", &RecordFields::language, false},
    {"QuillCoin_free", &RecordFields::coins, false},
}};

// The two tables hold different types, so `visit` has to be generic. Texts come before integers,
// which settles which missing field readAllFields names.
template <typename Visit>
void forEachField(const Visit& visit) {
  for (const auto& field : kTextFields) visit(field);
  for (const auto& field : kIntegerFields) visit(field);
}

bool isControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }

/// The invisible marks that turn, isolate or join the text around them, with which one name could pose as
/// another. The marks of the scripts themselves, such as vowel signs and harakat, are letters here.
bool isFormat(char16_t unit) {
  // All these marks are single UTF-16 units, and the halves of a surrogate pair lie outside the
  // ranges, so testing unit by unit is enough.
  return unit == 0x061C || (unit >= 0x200B && unit <= 0x200F) || (unit >= 0x202A && unit <= 0x202E) ||
         unit == 0x2060 || (unit >= 0x2066 && unit <= 0x2069) || unit == 0xFEFF;
}

/// Whether `text`, which is valid UTF-8, is fit for one line of another player's screen.
bool isShortLine(const std::string& text, std::size_t maxLength) {
  // The conversion throws on broken UTF-8; texts from readObject have passed the parser, which
  // refuses it. A character outside the basic plane takes two units, so six such emoji fill a name
  // of 12.
  const std::u16string units = utf8::utf8to16(text);
  return units.size() <= maxLength && std::none_of(units.begin(), units.end(), isControl);
}

Refusal notAShortLine(const std::string& key, std::size_t maxLength) {
  return {kBadRequest, key + " must have at most " + std::to_string(maxLength) +
                           " UTF-16 units and no control characters."};
}

Refusal notInRange(const std::string& key, std::int32_t least, std::int32_t most) {
  return {kBadRequest,
          key + " must be an integer from " + std::to_string(least) + " to " + std::to_string(most) + "."};
}

Json readObject(const std::string& body) {
  // With exceptions off, a syntax error gives a discarded value, which is not an object. The one
  // test below thus covers bad syntax as well as arrays and bare values.
  Json object = Json::parse(body, nullptr, false);
  // The parser takes a zero byte for the end of its input.
  if (!object.is_object() || body.find('\0') != std::string::npos) {
    throw Refusal(kBadRequest, "The body must be a JSON object in UTF-8.");
  }
  return object;
}

/// Removes `key` from `object`, so that what is left in the end is unknown.
std::optional<Json> take(Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  std::optional<Json> value(std::in_place, std::move(*found));
  object.erase(found);
  return value;
}

std::optional<std::string> takeText(Json& object, const char* key) {
  const std::optional<Json> value = take(object, key);
  if (!value) return std::nullopt;
  // A key with the value null is present, so it is refused here and not treated as missing.
  if (!value->is_string()) throw Refusal(kBadRequest, std::string(key) + " must be a text.");
  return value->get<std::string>();
}

std::optional<std::int32_t> takeInteger(Json& object, const char* key) {
  const std::optional<Json> value = take(object, key);
  if (!value) return std::nullopt;
  // Negative numbers and fractions, even 5.0, are not unsigned. The comparison is made in 64 bits,
  // so 2147483648 is refused before it could be narrowed to 32.
  if (!value->is_number_unsigned() || value->get<std::uint64_t>() > kMaxInteger) {
    throw notInRange(key, 0, kMaxInteger);
  }
  return value->get<std::int32_t>();
}

void requireNothingLeft(const Json& object) {
  if (!object.empty()) throw Refusal(kBadRequest, object.begin().key() + " is an unknown field.");
}

}  // namespace

Credentials readCredentials(const std::string& body) {
  Json object = readObject(body);
  Credentials credentials{takeText(object, "userName").value_or(""),
                          takeText(object, "password").value_or("")};
  // Has to follow the last take, or a known key would be reported as unknown.
  requireNothingLeft(object);
  return credentials;
}

void requireAcceptable(const Credentials& credentials) {
  // Goes first, since isAcceptableName refuses an empty name too, but the message there speaks of
  // length.
  if (credentials.userName.empty() || credentials.password.empty()) {
    throw Refusal(kBadRequest, "userName or password is empty.");
  }
  if (!isAcceptableName(credentials.userName)) {
    throw Refusal(kBadRequest, "userName must have at most " + std::to_string(kMaxNameLength) +
                                   " UTF-16 units and no control or format characters.");
  }
}

// Sign-up, log-in and writeResults share this rule. Making it stricter also locks out existing
// accounts with such names and hides their records.
bool isAcceptableName(const std::string& userName) {
  return !userName.empty() && isShortLine(userName, kMaxNameLength) &&
         std::ranges::none_of(utf8::utf8to16(userName), isFormat);
}

RecordFields readSomeFields(const std::string& body) {
  Json object = readObject(body);
  RecordFields fields;
  for (const auto& field : kIntegerFields) fields.*field.member = takeInteger(object, field.key);
  for (const auto& field : kTextFields) {
    // `text` refers to the member just assigned, so the check sees what will be returned.
    const auto& text = fields.*field.member = takeText(object, field.key);
    if (text && !isShortLine(*text, kMaxTextLength)) throw notAShortLine(field.key, kMaxTextLength);
  }
  requireNothingLeft(object);
  return fields;
}

RecordFields readAllFields(const std::string& body) {
  RecordFields fields = readSomeFields(body);
  forEachField([&](const auto& field) {
    if (!(fields.*field.member)) throw Refusal(kBadRequest, std::string(field.key) + " is missing.");
  });
  return fields;
}

std::int32_t readInteger(const std::string& name, const std::string& text, std::int32_t least,
                         std::int32_t most) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12x" leaves `read.ptr` short of
  // the end. Empty text, a leading space or plus and an overflow set `read.ec`.
  if (read.ec != std::errc() || read.ptr != end || value < least || value > most) {
    throw notInRange(name, least, most);
  }
  return value;
}

std::string writeResults(const std::vector<Record>& records, AccountId reader) {
  Json answer;
  // Made an array at once, so that no records give an empty list and not null.
  Json& results = answer["results"] = Json::array();
  for (const Record& record : records) {
    // Taken before such names were refused: its account can no longer log in, and no client believes it.
    if (!isAcceptableName(record.fields.name.value())) continue;
    Json& object = results.emplace_back();
    object["objectId"] = record.objectId;
    forEachField([&](const auto& field) {
      // value() throws on an empty field, so records passed in must be complete, as those from the
      // store are.
      if (field.isPublic || record.owner == reader) object[field.key] = (record.fields.*field.member).value();
    });
  }
  return answer.dump();
}

// The inner braces form a pair that the library reads as key and value, which makes an object and
// not an array.
std::string writeValue(const char* key, const std::string& value) { return Json{{key, value}}.dump(); }

std::string writeValue(const char* key, std::int64_t value) { return Json{{key, value}}.dump(); }

}  // namespace quill::backend
