#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// Encrypts and authenticates the save file. A sealed file is
///
///     "QGSAVE", format version (2 bytes), nonce (24 bytes), ciphertext, tag (16 bytes)
///
/// under XChaCha20-Poly1305, which also vouches for the first eight bytes.
class SaveCipher {
 public:
  explicit SaveCipher(std::string_view password);

  /// Uses a fresh random nonce each time.
  std::string seal(std::string_view plain) const;
  /// Nothing when `sealed` was altered, cut short, or sealed with another password or format version.
  std::optional<std::string> open(std::string_view sealed) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace quill
