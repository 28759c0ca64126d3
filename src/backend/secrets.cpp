#include "backend/secrets.h"

#include <sodium.h>

#include <array>
#include <sstream>
#include <stdexcept>

namespace quill::backend {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kObjectIdBytes = 12;
constexpr std::size_t kDigestBytes = 32;
constexpr const char* kScheme = "argon2id";

template <std::size_t Size>
using Bytes = std::array<unsigned char, Size>;
using Salt = Bytes<crypto_pwhash_SALTBYTES>;

void requireSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot start");
}

template <std::size_t Size>
Bytes<Size> randomBytes() {
  requireSodium();
  Bytes<Size> bytes;
  randombytes_buf(bytes.data(), Size);
  return bytes;
}

template <std::size_t Size>
std::string hex(const Bytes<Size>& bytes) {
  std::array<char, 2 * Size + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), Size);
}

bool isHex(const std::string& text, std::size_t bytes) {
  return text.size() == 2 * bytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string digestOf(const std::string& password, const Salt& salt, PasswordCost cost) {
  requireSodium();
  Bytes<kDigestBytes> digest;
  if (crypto_pwhash(digest.data(), digest.size(), password.data(), password.size(), salt.data(), cost.passes,
                    cost.kibibytes * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("a password could not be hashed");
  }
  return hex(digest);
}

}  // namespace

// Not crypto_pwhash_str: its check fails alike for a wrong password and for a lack of memory, and a player
// who is told that the password is wrong loses their name.
std::string hashPassword(const std::string& password, PasswordCost cost) {
  const Salt salt = randomBytes<crypto_pwhash_SALTBYTES>();
  return std::string(kScheme) + ' ' + std::to_string(cost.kibibytes) + ' ' + std::to_string(cost.passes) +
         ' ' + hex(salt) + ' ' + digestOf(password, salt, cost);
}

bool passwordMatches(const std::string& password, const std::string& hash) {
  std::string scheme, saltText, digest;
  PasswordCost cost;
  Salt salt;
  std::istringstream(hash) >> scheme >> cost.kibibytes >> cost.passes >> saltText >> digest;
  if (scheme != kScheme || !isHex(saltText, salt.size()) || !isHex(digest, kDigestBytes)) {
    throw std::runtime_error("a stored password hash is damaged");
  }
  sodium_hex2bin(salt.data(), salt.size(), saltText.data(), saltText.size(), nullptr, nullptr, nullptr);
  return sameSecret(digestOf(password, salt, cost), digest);
}

std::string newToken() { return hex(randomBytes<kTokenBytes>()); }

std::string hashToken(const std::string& token) {
  requireSodium();
  Bytes<kDigestBytes> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return hex(digest);
}

std::string newObjectId() { return hex(randomBytes<kObjectIdBytes>()); }

bool isObjectId(const std::string& text) { return isHex(text, kObjectIdBytes); }

bool sameSecret(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace quill::backend
