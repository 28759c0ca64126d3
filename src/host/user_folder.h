#pragma once

#include <filesystem>

namespace quill {

/// Where the player's files live, made if need be. Having no such place is a `FatalError`.
std::filesystem::path userFolder();

}  // namespace quill
