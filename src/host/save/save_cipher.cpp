/*
 * Derives one key from the password on construction, then seals and opens whole byte strings in
 * memory with it. `seal` lays header, nonce, ciphertext and tag into one buffer, and `open` checks
 * that layout before it decrypts. Both pass the header as additional data, so the two calls must
 * agree on it byte for byte.
 */
#include "host/save/save_cipher.h"

#include <sodium.h>

#include "platform/log.h"

namespace quill {
namespace {

// The length is spelled out because the last byte is zero: taken as a C string, this would end
// after 7 bytes.
constexpr std::string_view kHeader{"QGSAVE\x01\x00", 8};
constexpr std::string_view kKeyPurpose = "Quill Gems save file";
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kBodyOffset = kHeader.size() + kNonceSize;

const unsigned char* bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* writableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

SaveCipher::SaveCipher(std::string_view password) {
  static_assert(sizeof key_ == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
  // A second cipher in the same process is fine: `sodium_init` then returns 1, and only a negative
  // result is a failure.
  if (sodium_init() < 0) throw FatalError("The encryption library could not be started.");
  // The password is part of the program, so nobody has to guess it: a slow hash would only delay the start.
  crypto_generichash(key_.data(), key_.size(), bytes(password), password.size(), bytes(kKeyPurpose),
                     kKeyPurpose.size());
}

std::string SaveCipher::seal(std::string_view plain) const {
  std::string sealed(kHeader);
  // 100 bytes of plain text take 32 + 100 + 16 = 148.
  sealed.resize(kBodyOffset + plain.size() + kTagSize);
  unsigned char* nonce = writableBytes(sealed) + kHeader.size();
  randombytes_buf(nonce, kNonceSize);
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, bytes(plain), plain.size(),
                                             bytes(kHeader), kHeader.size(), nullptr, nonce, key_.data());
  return sealed;
}

std::optional<std::string> SaveCipher::open(std::string_view sealed) const {
  // The smallest sealed text, that of an empty one, has 48 bytes. Anything shorter would make the
  // subtraction below wrap around.
  if (sealed.size() < kBodyOffset + kTagSize || !sealed.starts_with(kHeader)) return std::nullopt;
  const std::string_view body = sealed.substr(kBodyOffset);
  std::string plain(body.size() - kTagSize, '\0');
  const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(
      writableBytes(plain), nullptr, nullptr, bytes(body), body.size(), bytes(kHeader), kHeader.size(),
      bytes(sealed) + kHeader.size(), key_.data());
  if (status != 0) return std::nullopt;
  return plain;
}

}  // namespace quill
