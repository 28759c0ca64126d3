#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/save_store.h"

namespace quill {

/// The values as bytes: for each, its key, a letter for its type, and the value. Numbers are little-endian, a
/// text is its 32-bit length and its bytes, and a time is 64 bits of seconds.
std::string encodeSaveValues(const SaveValues& values);

/// Nothing when `bytes` are malformed.
std::optional<SaveValues> decodeSaveValues(std::string_view bytes);

}  // namespace quill
