/*
 * Flattens the save values into one run of bytes and rebuilds them from it. `Writer` is the
 * visitor that appends each value behind its key, and `Reader` takes the same fields off the front
 * of a view until nothing is left. There is no count and no end mark, so both sides must agree on
 * the order and width of every field.
 */
#include "host/save/save_encoding.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quill {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4 && sizeof(float) == 4,
              "numbers are copied as they lie in memory");

// These letters lie in saved files. Changing one makes existing saves unreadable, and a new type
// needs both an overload in `Writer` and a case in `Reader::value`.
enum class Type : char { kText = 's', kInt = 'i', kFloat = 'f', kBool = 'b', kTime = 't' };

struct Writer {
  std::string bytes;

  template <class Number>
  void number(Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void text(const std::string& value) {
    number(std::uint32_t(value.size()));
    bytes += value;
  }
  template <class Number>
  void typed(Type type, Number value) {
    bytes += char(type);
    number(value);
  }

  void operator()(const std::string& value) {
    bytes += char(Type::kText);
    text(value);
  }
  void operator()(int value) { typed(Type::kInt, value); }
  void operator()(float value) { typed(Type::kFloat, value); }
  void operator()(bool value) { typed(Type::kBool, std::uint8_t(value)); }
  void operator()(DateTime value) { typed(Type::kTime, std::int64_t(value.time_since_epoch().count())); }
};

/// Reading past the end clears `ok` and yields zeros.
struct Reader {
  std::string_view rest;
  bool ok = true;

  // Once `ok` is false it stays false and `rest` no longer shrinks, so a caller can read a whole
  // entry and check once.
  std::string_view take(std::size_t size) {
    ok = ok && size <= rest.size();
    if (!ok) return {};
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }
  template <class Number>
  Number number() {
    Number value{};
    const std::string_view taken = take(sizeof value);
    if (ok) std::memcpy(&value, taken.data(), sizeof value);
    return value;
  }
  // A length beyond the remaining bytes fails in `take`, before any memory is set aside for it.
  std::string text() { return std::string(take(number<std::uint32_t>())); }

  SaveValue value() {
    switch (number<Type>()) {
      case Type::kText: return text();
      case Type::kInt: return number<int>();
      case Type::kFloat: return number<float>();
      case Type::kBool: return number<std::uint8_t>() != 0;
      case Type::kTime: return DateTime(std::chrono::seconds(number<std::int64_t>()));
    }
    // Reached for an unknown letter, and also after a failed read, whose zero matches no case.
    ok = false;
    return {};
  }
};

}  // namespace

// The key "hp" with the int 5 takes 4 + 2 + 1 + 4 = 11 bytes. The reserved size is only a guess,
// and longer entries make the string grow.
std::string encodeSaveValues(const SaveValues& values) {
  constexpr std::size_t kUsualEntrySize = 32;
  Writer writer;
  writer.bytes.reserve(values.size() * kUsualEntrySize);
  for (const auto& [key, value] : values) {
    writer.text(key);
    std::visit(writer, value);
  }
  return std::move(writer.bytes);
}

std::optional<SaveValues> decodeSaveValues(std::string_view bytes) {
  Reader reader{bytes};
  SaveValues values;
  while (!reader.rest.empty()) {
    std::string key = reader.text();
    SaveValue value = reader.value();
    // Checked before the entry is stored, and the check also ends the loop, since a failed read
    // leaves `rest` as it was.
    if (!reader.ok) return std::nullopt;
    // The hint matters for speed alone. A key that comes twice keeps its first value.
    values.emplace_hint(values.end(), std::move(key), std::move(value));
  }
  return values;
}

}  // namespace quill
