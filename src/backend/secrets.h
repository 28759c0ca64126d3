#pragma once

#include <cstddef>
#include <string>

/// Password hashes, tokens and ids. Safe from any thread.
namespace quill::backend {

/// What one Argon2id hash costs. Each hash carries its own cost, so this can change at any time.
struct PasswordCost {
  std::size_t kibibytes = 19 * 1024;
  unsigned passes = 2;
};

/// The least that Argon2id allows. It protects nothing and is for tests.
inline constexpr PasswordCost kCheapestPasswordCost{8, 1};

std::string hashPassword(const std::string& password, PasswordCost cost);
/// False only for a wrong password: a damaged hash or a lack of memory throws.
bool passwordMatches(const std::string& password, const std::string& hash);

std::string newToken();
/// What the database keeps of a token, so that a copy of the database logs nobody in.
std::string hashToken(const std::string& token);

std::string newObjectId();
/// Whether `text` has the form of an object id.
bool isObjectId(const std::string& text);

/// Compares in a time that tells nothing about where the two differ.
bool sameSecret(const std::string& a, const std::string& b);

}  // namespace quill::backend
