#pragma once

#include <filesystem>

namespace quill {

/// The folder with `art/`, `shaders/` and `sounds/`: found from the running program, in a build folder or
/// where it is installed. Not finding it is a `FatalError`.
std::filesystem::path assetFolder();

}  // namespace quill
