#include "backend/protocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

namespace quill::backend {

Response failure(Status status, const std::string& text) {
  // A text may quote the request, which need not be valid UTF-8.
  return {status,
          nlohmann::json{{"error", text}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Response bodyTooLarge() {
  return failure(kTooLarge, "The body is larger than " + std::to_string(kMaxBodyBytes) + " bytes.");
}

bool isWireKey(const std::string& text) {
  const auto isKeyCharacter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  };
  return !text.empty() && text.size() <= kMaxKeyLength && std::ranges::all_of(text, isKeyCharacter);
}

std::string percentEncoded(const std::string& text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kPlain.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace quill::backend
