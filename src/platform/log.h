#pragma once

#include <stdexcept>
#include <string_view>

namespace quill {

/// The engine log, on standard error. Safe from any thread.
void logInfo(std::string_view message);
void logError(std::string_view message);

/// A failure the game cannot go on after. The engine logs and survives every other exception; this one
/// passes through it, and `main` shows its text to the player and exits.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quill
